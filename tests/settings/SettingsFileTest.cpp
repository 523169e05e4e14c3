/*
 * Tests how SettingsFile reads and writes the TIKORAINFO section of windows/TikoraPlan.ini inside
 * a FolderSandbox. Each case writes raw bytes with WriteSettings and then builds a fresh
 * SettingsFile, so every read goes through the file as it stands. Settings reads the raw bytes
 * back. The cases cover defaults without a file, text keys cut to a byte capacity, strict
 * alarm-time parsing, lenient integer parsing, and writes that keep foreign sections, keys and
 * CRLF line ends.
 */
#include "settings/SettingsFile.h"

#include "FolderSandbox.h"
#include "platform/Gbk.h"

#include <gtest/gtest.h>

namespace
{
class SettingsFileTest : public ::testing::Test
{
protected:
    void WriteSettings(const std::string& bytes) const
    {
        m_sandbox.Root().Write("windows/TikoraPlan.ini", bytes);
    }
    std::string Settings() const { return m_sandbox.Root().Read("windows/TikoraPlan.ini"); }

    FolderSandbox m_sandbox;
};

TEST_F(SettingsFileTest, NoFileGivesEveryDefault)
{
    const SettingsFile settings;
    ASSERT_TRUE(settings.AlarmTime());
    EXPECT_EQ(settings.AlarmTime()->hour, 0);
    EXPECT_EQ(settings.AlarmTime()->minute, 0);
    EXPECT_EQ(settings.AlarmMessage(), "");
    EXPECT_EQ(settings.AlarmOn(), 0);
    EXPECT_EQ(settings.StatusBarReminder(), 1);
    EXPECT_EQ(settings.FestivalScope(), 1);
    EXPECT_EQ(settings.FestivalLead(), 0);
    // Text values are compared as GBK bytes, so expected Chinese text goes through Gbk::Literal.
    EXPECT_EQ(settings.Skin(), Gbk::Literal("飘雪之冬"));
    EXPECT_EQ(settings.InfoDay(), -1);
    EXPECT_EQ(settings.User(), "guest");
    EXPECT_EQ(Settings(), "") << "reading creates nothing";
}

TEST_F(SettingsFileTest, TextKeysAreCutToTheirCapacity)
{
    struct Case
    {
        const char* what;
        std::string value;
        std::string skin;
    };
    const std::string winter = Gbk::Literal("冬");
    std::string tenWinters;
    for (int i = 0; i < 10; ++i)
        tenWinters += winter;
    // SKIN keeps 19 bytes. A Chinese character is two bytes in GBK, so ten of them (20 bytes)
    // cannot keep the half character at byte 19 and are cut to 18 bytes, nine characters.
    const std::vector<Case> cases = {
        {"19 bytes fit", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRS"},
        {"more than 19 bytes", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRS"},
        {"20 bytes of Chinese lose a whole character", tenWinters, tenWinters.substr(0, 18)},
        {"empty means the default skin", "", Gbk::Literal("飘雪之冬")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteSettings("[TIKORAINFO]\r\nSKIN=" + c.value + "\r\n");
        EXPECT_EQ(SettingsFile().Skin(), c.skin);
    }

    // Of the 1500 bytes, PMSG keeps 1023 and USER keeps 49. This file uses LF line ends, showing
    // they are read as well as CRLF.
    const std::string longText(1500, 'x');
    WriteSettings("[TIKORAINFO]\nPMSG=" + longText + "\nUSER=" + longText + "\n");
    EXPECT_EQ(SettingsFile().AlarmMessage(), longText.substr(0, 1023));
    EXPECT_EQ(SettingsFile().User(), longText.substr(0, 49));
}

TEST_F(SettingsFileTest, ReadsTheAlarmTimeOfDay)
{
    struct Case
    {
        const char* ptime;
        std::optional<std::pair<int, int>> expected;
    };
    // Only a value of one or two digits, a colon, and one or two digits, with hour 0 to 23 and
    // minute 0 to 59, counts as a time. Spaces, signs, suffixes, three digits or a missing colon
    // give no time.
    const std::vector<Case> cases = {
        {"07:05", std::pair{7, 5}},
        {"7:5", std::pair{7, 5}},
        {"00:00", std::pair{0, 0}},
        {"23:59", std::pair{23, 59}},
        {" 7 : 5 ", std::nullopt}, // spaces inside are not a time
        {"25:00", std::nullopt},
        {"12:60", std::nullopt},
        {"ab:cd", std::nullopt},
        {"7:5pm", std::nullopt},
        {"007:05", std::nullopt},
        {"-1:05", std::nullopt},
        {"705", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.ptime);
        WriteSettings(std::string("[TIKORAINFO]\nPTIME=") + c.ptime + "\n");
        const std::optional<TimeOfDay> time = SettingsFile().AlarmTime();
        ASSERT_EQ(time.has_value(), c.expected.has_value());
        if (time)
        {
            EXPECT_EQ(std::pair(time->hour, time->minute), *c.expected);
        }
    }
}

TEST_F(SettingsFileTest, ReadsIntegerKeys)
{
    // Integers are read from their leading digits with an optional sign: 5abc gives 5, -3 stays -3
    // and abc gives 0. GETINFO is absent, so InfoDay keeps its default of -1.
    WriteSettings("[TIKORAINFO]\r\nMSGFLAG=5abc\r\nTXFLAG=-3\r\nTXTIME=abc\r\n");
    const SettingsFile settings;
    EXPECT_EQ(settings.StatusBarReminder(), 5);
    EXPECT_EQ(settings.FestivalScope(), -3);
    EXPECT_EQ(settings.FestivalLead(), 0);
    EXPECT_EQ(settings.InfoDay(), -1) << "missing";
}

TEST_F(SettingsFileTest, DialogWritesKeepForeignSectionsAndLineEnds)
{
    const std::string foreign =
        "; alarm settings of the installation\r\n"
        "[ALARM]\r\n"
        "PTIME=6:30\r\n"
        "\r\n"
        "[TIKORAINFO]\r\n"
        "SKIN=" + Gbk::Literal("蓝色") + "\r\n"
        "GETINFO=15\r\n"
        "USER=someone\r\n";
    WriteSettings(foreign);

    const SettingsFile settings;
    EXPECT_TRUE(settings.SetAlarmTime(7, 5));
    EXPECT_TRUE(settings.SetAlarmMessage(Gbk::Literal("起床")));
    EXPECT_TRUE(settings.SetAlarmOn(1));
    EXPECT_TRUE(settings.SetStatusBarReminder(0));
    EXPECT_TRUE(settings.SetFestivalScope(-1));
    EXPECT_TRUE(settings.SetFestivalLead(2));
    EXPECT_TRUE(settings.SetSkin(Gbk::Literal("飘雪之冬")));

    // SKIN is changed where it stands. The keys TIKORAINFO lacked are appended after its last line
    // in the order of the setter calls, with CRLF, and the PTIME under ALARM is left alone.
    EXPECT_EQ(Settings(),
              "; alarm settings of the installation\r\n"
              "[ALARM]\r\n"
              "PTIME=6:30\r\n"
              "\r\n"
              "[TIKORAINFO]\r\n"
              "SKIN=" + Gbk::Literal("飘雪之冬") + "\r\n"
              "GETINFO=15\r\n"
              "USER=someone\r\n"
              "PTIME=7:5\r\n"
              "PMSG=" + Gbk::Literal("起床") + "\r\n"
              "PFLAG=1\r\n"
              "MSGFLAG=0\r\n"
              "TXFLAG=-1\r\n"
              "TXTIME=2\r\n");
    EXPECT_EQ(settings.InfoDay(), 15);
    EXPECT_EQ(settings.User(), "someone");
}
} // namespace
