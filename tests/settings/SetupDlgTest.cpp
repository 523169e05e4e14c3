/*
 * Drives CSetupDlg as a user would and checks what it leaves behind: the settings file, the clock,
 * the host, started programs and modal boxes. The fixture puts folders in a FolderSandbox, makes a
 * fresh installation folder current so skins live under its tskin/, installs a FakeClock as the
 * current clock, and gives the dialog a FakeHost. Open shows a real dialog without owner. Type,
 * Click and Focus feed it edits, commands and keyboard focus, while wxTEST_DIALOG and
 * wxTestingModalHook assert which modal boxes come up and answer them. Settings strips carriage
 * returns so checks hold for either line end.
 */
#include "settings/CSetupDlg.h"

#include "messages/CHistoryDlg.h"
#include "platform/Folders.h"
#include "platform/Gbk.h"
#include "platform/SystemClock.h"
#include "resources/TikoraResources.h"
#include "settings/GameShortcut.h"
#include "settings/SetupHost.h"

#include "FakeClock.h"
#include "FakeTimedated.h"
#include "FolderSandbox.h"
#include "ScopedEnv.h"
#include "TempFolder.h"
#include "tests/support/FakeShell.h"
#include "tests/support/CurrentDirectory.h"
#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/xrc/xmlres.h>

namespace
{
// The application as the dialog sees it.
class FakeHost final : public SetupHost
{
public:
    // The test sets the starting skin name; SetSkinName lets both the test and the dialog change
    // it afterwards.
    explicit FakeHost(std::string skin) : m_strSkin(std::move(skin)) {}

    const std::string& SkinName() const override { return m_strSkin; }
    void SetSkinName(const std::string& skin) override { m_strSkin = skin; }
    // Records each call without closing anything, so tests can check how many closes happened and
    // with which flag.
    void ClosePages(bool accepted) override { m_closes.push_back(accepted); }

    std::vector<bool> m_closes; // accepted, one per ClosePages

private:
    std::string m_strSkin;
};

// A message box that must come up with this text (and these details under it); the test
// answers it.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage>
{
public:
    // Both texts arrive as UTF-8 and are compared as wxString. Empty details require a box with no
    // extended message.
    ExpectMessage(const char* utf8, int answer, const std::string& details = std::string())
        : m_text(wxString::FromUTF8(utf8)), m_details(wxString::FromUTF8(details)), m_answer(answer)
    {
    }

protected:
    // Checks the box's text and details, then returns the answer as if the user had pressed that
    // button.
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_EQ(box->GetMessage(), m_text);
        EXPECT_EQ(box->GetExtendedMessage(), m_details);
        return m_answer;
    }
    wxString GetDefaultDescription() const override { return "message box \"" + m_text + "\""; }

private:
    wxString m_text;
    wxString m_details;
    int m_answer;
};

// The message history, which must come up without owner; the test closes it.
class ExpectHistory : public wxExpectModalBase<CHistoryDlg, ExpectHistory>
{
protected:
    // A history dialog with a parent fails this check; wxID_CANCEL closes it.
    int OnInvoked(CHistoryDlg* history) const override
    {
        EXPECT_EQ(history->GetParent(), nullptr);
        return wxID_CANCEL;
    }
};

// The texts the dialog must show, as UTF-8; ExpectMessage compares them exactly.
constexpr const char* INTEGER_PROMPT = "请输入一个整数。";
constexpr const char* CHANGE_SKIN_QUESTION = "要更换当前的外观吗?";
constexpr const char* BOOKMARK_ADDED = "Pobo游戏已加入书签:)!";
constexpr const char* CLOCK_NOT_SET = "时间设置失败";
constexpr const char* RESTART_FAILED = "无法重新启动Tikora，请再次启动它。";

// Opened at 10:20:30; the user presses OK at 10:22:00.
const LocalTime OPENED = MakeLocalTime(2024, 5, 17, 10, 20, 30);
// 90 s after OPENED. Clock cases move the fake clock here after opening, so an unchanged clock
// reads PRESSED and a set clock reads something else.
const LocalTime PRESSED = MakeLocalTime(2024, 5, 17, 10, 22, 0);

// The dialog in a temporary installation: folders in a sandbox, the current directory a
// fresh folder whose tskin/ holds the skins the test makes, a fake clock and a fake shell.
class SetupDlgTest : public ::testing::Test
{
protected:
    // The static local makes the XRC handlers and the compiled resources load on the first suite
    // set-up only, once per process.
    static void SetUpTestSuite()
    {
        static const bool loaded = [] {
            wxXmlResource::Get()->InitAllHandlers();
            InitXmlResource();
            return true;
        }();
        (void)loaded;
    }

    // Every clock read during the test goes to m_clock, which starts at OPENED. The destructor
    // body runs before members are destroyed, so the pointer is cleared while m_clock still
    // exists.
    SetupDlgTest() { SetCurrentClock(&m_clock); }
    ~SetupDlgTest() override { SetCurrentClock(nullptr); }

    // A skin is a folder: each name becomes a directory under Folders::SkinFolder().
    void MakeSkins(const std::vector<std::string>& names) const
    {
        for (const std::string& name : names)
            std::filesystem::create_directories(Folders::SkinFolder() + name);
    }

    // Every stored file starts with the TIKORAINFO header; the given lines must carry their own
    // CRLF ends.
    void WriteSettings(const std::string& lines) const
    {
        m_sandbox.Root().Write("windows/TikoraPlan.ini", "[TIKORAINFO]\r\n" + lines);
    }
    // The settings file's text with LF line ends, whichever it has.
    std::string Settings() const
    {
        std::string text = m_sandbox.Root().Read("windows/TikoraPlan.ini");
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }
    // The leading newline lets the first line match. The trailing newline keeps, for example,
    // PFLAG=1 from matching PFLAG=10.
    bool Holds(const std::string& line) const { return ("\n" + Settings()).find("\n" + line + "\n") != std::string::npos; }

    // The dialog as the pages open it, without owner; shown for real, played by the test.
    std::unique_ptr<CSetupDlg> Open()
    {
        // The test owns the dialog, so it is destroyed when the pointer leaves scope, even after
        // it has hidden itself.
        auto dialog = std::make_unique<CSetupDlg>(nullptr, m_host);
        dialog->Show();
        return dialog;
    }

    template <typename T>
    static T* Control(const CSetupDlg& dialog, int id)
    {
        return dynamic_cast<T*>(dialog.FindWindow(id));
    }
    static wxString Text(const CSetupDlg& dialog, int id) { return Control<wxTextCtrl>(dialog, id)->GetValue(); }
    static void Type(const CSetupDlg& dialog, int id, const wxString& text)
    {
        // ChangeValue sends no text event; MarkDirty then makes the box report itself modified, as
        // it would after real typing.
        Control<wxTextCtrl>(dialog, id)->ChangeValue(text);
        Control<wxTextCtrl>(dialog, id)->MarkDirty();
    }
    static bool Chosen(const CSetupDlg& dialog, int id) { return Control<wxRadioButton>(dialog, id)->GetValue(); }
    static bool Enabled(const CSetupDlg& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }

    // The control's command, as a click on it sends it.
    static void Click(const CSetupDlg& dialog, int id, wxEventType type = wxEVT_BUTTON)
    {
        wxWindow* control = dialog.FindWindow(id);
        // The event is processed synchronously by the control's handler chain, so the dialog's
        // handler has finished when Click returns.
        wxCommandEvent event(type, id);
        event.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(event);
    }

    // Gives a control the keyboard, as a user's click into it would.
    static bool Focus(CSetupDlg& dialog, wxWindow* control)
    {
        // The pointer is moved 5 px inside the control's corner and the dialog is raised before
        // SetFocus. Focus may arrive later, so WaitFor polls until FindFocus reports the control.
        wxUIActionSimulator().MouseMove(control->GetScreenRect().GetPosition() + wxPoint(5, 5));
        dialog.Raise();
        control->SetFocus();
        return WaitFor([&] { return wxWindow::FindFocus() == control; });
    }

    // A click that must bring up no dialog at all.
    static void ClickQuietly(const CSetupDlg& dialog, int id, wxEventType type = wxEVT_BUTTON)
    {
        // Any modal dialog shown while this hook is in scope fails the test.
        wxTestingModalHook noDialog;
        Click(dialog, id, type);
    }

    FolderSandbox m_sandbox;
    TempFolder m_install;
    // This is built from m_install, so m_install must stay declared before it. Destruction runs in
    // reverse, so the old current directory comes back before the installation folder is removed.
    CurrentDirectory m_currentDirectory{m_install.Path()};
    FakeClock m_clock{OPENED};
    FakeShell m_shell;
    // The current skin starts as Blue; the skin cases arrange their folders around that name.
    FakeHost m_host{"Blue"};
};

// The shown windows below a window, depth first: a control is a child of the frame
// around it, and this is the keyboard's order.
void ListShown(wxWindow* parent, int depth, std::vector<std::pair<int, wxWindow*>>& shown)
{
    // Children get the caller's depth, so ListShown(dialog, -1, ...) gives -1 to the window that
    // holds everything, 0 to the outer frame's contents and 1 to the controls in nested frames.
    for (wxWindow* child : parent->GetChildren())
    {
        if (!child->IsShown()) // GTK's stand-ins for "no radio button chosen" are hidden
            continue;
        shown.emplace_back(depth, child);
        ListShown(child, depth + 1, shown);
    }
}

TEST_F(SetupDlgTest, HoldsTheTemplateControlsInFramesInTheirOrder)
{
    struct Control
    {
        int depth; // 0: in the outer frame, 1: in a frame within it
        int id;    // 0: a label or frame of no id of its own
        const char* label;
    };
    // Labels are not compared for text and combo boxes, whose label is their content.
    const std::vector<Control> controls = {
        {-1, 0, ""},
        {0, 0, "时间设置"}, {1, 1050, ""}, {1, 0, "年"}, {1, 1059, ""}, {1, 0, "月"}, {1, 1060, ""}, {1, 0, "日"},
        {1, 1061, ""}, {1, 0, "时"}, {1, 1062, ""}, {1, 0, "分"}, {1, 1063, ""}, {1, 0, "秒"},
        {0, 0, "闹钟设置"}, {1, 1042, "开启"}, {1, 1048, ""}, {1, 0, "时"}, {1, 1049, ""}, {1, 0, "分"}, {1, 1037, ""},
        {0, 0, "外观设置(皮肤)"}, {1, 1070, ""}, {1, 1066, "更改"},
        {0, 0, "消息设置"}, {1, 1068, "状态栏提醒"}, {1, 1071, "弹出窗口提醒"}, {1, 1067, "历史消息"},
        {0, 0, "节日提醒"}, {1, 1072, "全部节日提醒"}, {1, 1073, "重要节日提醒"}, {1, 1074, "不做节日提醒"},
        {1, 1077, "当日提醒"}, {1, 1075, "提前1天提醒"}, {1, 1076, "提前2天提醒"},
        {0, 3, "生成书签"}, {0, 1, "确    定"}, {0, 2, "取    消"},
    };
    const auto dialog = Open();
    EXPECT_EQ(dialog->GetTitle(), wxString::FromUTF8("Tikora系统设置"));
    std::vector<std::pair<int, wxWindow*>> shown;
    ListShown(dialog.get(), -1, shown);
    ASSERT_EQ(shown.size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i)
    {
        SCOPED_TRACE(std::to_string(i) + ": " + controls[i].label);
        const auto& [depth, window] = shown[i];
        EXPECT_EQ(depth, controls[i].depth);
        if (controls[i].id != 0)
        {
            EXPECT_EQ(window->GetId(), controls[i].id);
        }
        else
        {
            EXPECT_LT(window->GetId(), 0) << "no id of its own";
        }
        const bool holdsText = dynamic_cast<wxTextCtrl*>(window) || dynamic_cast<wxComboBox*>(window);
        if (!holdsText)
        {
            EXPECT_EQ(window->GetLabel(), wxString::FromUTF8(controls[i].label));
        }
    }
    // Cancel, not OK, is the default button, the one Return presses.
    EXPECT_EQ(dialog->GetDefaultItem(), dialog->FindWindow(CSetupDlg::ID_CANCEL));
}

TEST_F(SetupDlgTest, ChoosingARadioButtonClearsOnlyItsGroup)
{
    const std::vector<std::vector<int>> groups = {
        {CSetupDlg::ID_STATUS_BAR_REMINDER, CSetupDlg::ID_POPUP_REMINDER},
        {CSetupDlg::ID_SCOPE_ALL, CSetupDlg::ID_SCOPE_IMPORTANT, CSetupDlg::ID_SCOPE_NONE},
        {CSetupDlg::ID_LEAD_ON_THE_DAY, CSetupDlg::ID_LEAD_ONE_DAY, CSetupDlg::ID_LEAD_TWO_DAYS},
    };
    const auto dialog = Open();
    // A snapshot of every radio button in all groups, in group order, so one comparison also shows
    // whether a choice touched another group.
    const auto states = [&] {
        std::vector<bool> chosen;
        for (const std::vector<int>& group : groups)
        {
            for (int id : group)
                chosen.push_back(Chosen(*dialog, id));
        }
        return chosen;
    };
    for (const std::vector<int>& group : groups)
    {
        for (int choice : group)
        {
            SCOPED_TRACE(choice);
            std::vector<bool> expected = states();
            std::size_t index = 0;
            // The index walks the groups in the same order as states(): the chosen button is on,
            // the rest of its group off, and other groups stay as they were.
            for (const std::vector<int>& each : groups)
            {
                for (int id : each)
                {
                    if (&each == &group)
                        expected[index] = id == choice; // the rest of its group is cleared
                    ++index;
                }
            }
            // SetValue(true) clears the other buttons of the group, so this checks where the
            // template's groups begin and end.
            Control<wxRadioButton>(*dialog, choice)->SetValue(true);
            EXPECT_EQ(states(), expected);
        }
    }
}

TEST_F(SetupDlgTest, NumberBoxesTakeDigitsOnly)
{
    const auto dialog = Open();
    wxTextCtrl* year = Control<wxTextCtrl>(*dialog, CSetupDlg::ID_CLOCK_YEAR);
    ASSERT_TRUE(Focus(*dialog, year));
    year->SelectAll();
    // The box is expected to drop the letter, the minus sign and the space, leaving 2025 in place
    // of the selected text.
    wxUIActionSimulator().Text("2a0-2 5");
    EXPECT_TRUE(WaitFor([&] { return year->GetValue() == "2025"; })) << year->GetValue();
}

TEST_F(SetupDlgTest, EnterAndEscapeCancel)
{
    // With Cancel the default, Return closes just as Escape does. Neither writes the file or sets
    // the clock, although a minute was changed.
    for (const int key : {WXK_RETURN, WXK_ESCAPE})
    {
        SCOPED_TRACE(key);
        const auto dialog = Open();
        Type(*dialog, CSetupDlg::ID_CLOCK_MINUTE, "25");
        ASSERT_TRUE(Focus(*dialog, dialog->FindWindow(CSetupDlg::ID_CLOCK_YEAR)));
        wxUIActionSimulator().Char(key);
        EXPECT_TRUE(WaitFor([&] { return !dialog->IsShown(); }));
        EXPECT_EQ(Settings(), "");
        EXPECT_EQ(m_clock.Now(), OPENED);
    }
}

TEST_F(SetupDlgTest, OpensWithEveryDefaultWithoutASettingsFile)
{
    const auto dialog = Open();

    EXPECT_FALSE(Control<wxCheckBox>(*dialog, CSetupDlg::ID_ALARM_ON)->GetValue());
    EXPECT_TRUE(Chosen(*dialog, CSetupDlg::ID_STATUS_BAR_REMINDER));
    EXPECT_FALSE(Chosen(*dialog, CSetupDlg::ID_POPUP_REMINDER));
    EXPECT_TRUE(Chosen(*dialog, CSetupDlg::ID_SCOPE_IMPORTANT));
    EXPECT_TRUE(Chosen(*dialog, CSetupDlg::ID_LEAD_ON_THE_DAY));
    EXPECT_EQ(Text(*dialog, CSetupDlg::ID_ALARM_HOUR), "0");
    EXPECT_EQ(Text(*dialog, CSetupDlg::ID_ALARM_MINUTE), "0");
    EXPECT_EQ(Text(*dialog, CSetupDlg::ID_ALARM_MESSAGE), "");
    // The clock boxes show the fake clock's OPENED time without leading zeros.
    const std::pair<int, const char*> clockBoxes[] = {
        {CSetupDlg::ID_CLOCK_YEAR, "2024"}, {CSetupDlg::ID_CLOCK_MONTH, "5"},   {CSetupDlg::ID_CLOCK_DAY, "17"},
        {CSetupDlg::ID_CLOCK_HOUR, "10"},   {CSetupDlg::ID_CLOCK_MINUTE, "20"}, {CSetupDlg::ID_CLOCK_SECOND, "30"},
    };
    for (const auto& [id, shown] : clockBoxes)
        EXPECT_EQ(Text(*dialog, id), shown) << "clock box " << id;

    // OK writes the six keys in their order and nothing more.
    ClickQuietly(*dialog, CSetupDlg::ID_OK);
    EXPECT_FALSE(dialog->IsShown());
    // The default alarm time is written unpadded as 0:0.
    EXPECT_EQ(Settings(), "[TIKORAINFO]\nPTIME=0:0\nPMSG=\nPFLAG=0\nMSGFLAG=1\nTXFLAG=1\nTXTIME=0\n");
}

TEST_F(SetupDlgTest, AlarmBoxesFollowTheAlarmSwitch)
{
    WriteSettings("PFLAG=0\r\n");
    const auto dialog = Open();
    const int alarmBoxes[] = {CSetupDlg::ID_ALARM_MESSAGE, CSetupDlg::ID_ALARM_HOUR, CSetupDlg::ID_ALARM_MINUTE};
    for (int id : alarmBoxes)
        EXPECT_FALSE(Enabled(*dialog, id)) << "box " << id;

    // SetValue sends no event, so the checkbox command is sent by hand to run the dialog's
    // handler.
    Control<wxCheckBox>(*dialog, CSetupDlg::ID_ALARM_ON)->SetValue(true);
    ClickQuietly(*dialog, CSetupDlg::ID_ALARM_ON, wxEVT_CHECKBOX);
    for (int id : alarmBoxes)
        EXPECT_TRUE(Enabled(*dialog, id)) << "box " << id;

    ClickQuietly(*dialog, CSetupDlg::ID_OK);
    EXPECT_TRUE(Holds("PFLAG=1")) << Settings();
}

TEST_F(SetupDlgTest, ShowsStoredOptionsAndWritesBackWhatItShows)
{
    struct Case
    {
        const char* what;
        std::string stored;                 // lines of the settings file
        std::vector<int> chosen;            // radio buttons shown chosen
        std::vector<int> notChosen;         // radio buttons shown not chosen
        std::vector<std::string> written;   // lines in the file after OK
    };
    // Any MSGFLAG other than 1 shows the popup choice and is written back as 0. TXFLAG or TXTIME
    // with no button, such as 7 or 3, shows nothing chosen and is written as -1. PTIME is
    // rewritten without zeros, and a value that is no time of day becomes 0:0.
    const std::vector<Case> cases = {
        {"MSGFLAG 0: popup window", "MSGFLAG=0\r\n", {CSetupDlg::ID_POPUP_REMINDER},
         {CSetupDlg::ID_STATUS_BAR_REMINDER}, {"MSGFLAG=0"}},
        {"MSGFLAG 5: popup window too", "MSGFLAG=5\r\n", {CSetupDlg::ID_POPUP_REMINDER},
         {CSetupDlg::ID_STATUS_BAR_REMINDER}, {"MSGFLAG=0"}},
        {"TXFLAG 7 and TXTIME 3 choose nothing", "TXFLAG=7\r\nTXTIME=3\r\n", {},
         {CSetupDlg::ID_SCOPE_ALL, CSetupDlg::ID_SCOPE_IMPORTANT, CSetupDlg::ID_SCOPE_NONE,
          CSetupDlg::ID_LEAD_ON_THE_DAY, CSetupDlg::ID_LEAD_ONE_DAY, CSetupDlg::ID_LEAD_TWO_DAYS},
         {"TXFLAG=-1", "TXTIME=-1"}},
        {"last options of both groups", "TXFLAG=2\r\nTXTIME=2\r\n",
         {CSetupDlg::ID_SCOPE_NONE, CSetupDlg::ID_LEAD_TWO_DAYS}, {CSetupDlg::ID_SCOPE_IMPORTANT},
         {"TXFLAG=2", "TXTIME=2"}},
        {"PTIME 7:5", "PTIME=7:5\r\n", {}, {}, {"PTIME=7:5"}},
        {"PTIME 07:05 is written without zeros", "PTIME=07:05\r\n", {}, {}, {"PTIME=7:5"}},
        {"PTIME 25:00 is no time of day", "PTIME=25:00\r\n", {}, {}, {"PTIME=0:0"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        WriteSettings(c.stored);
        const auto dialog = Open();
        for (int id : c.chosen)
            EXPECT_TRUE(Chosen(*dialog, id)) << "radio " << id;
        for (int id : c.notChosen)
            EXPECT_FALSE(Chosen(*dialog, id)) << "radio " << id;
        ClickQuietly(*dialog, CSetupDlg::ID_OK);
        for (const std::string& line : c.written)
            EXPECT_TRUE(Holds(line)) << line << " in\n" << Settings();
    }
}

TEST_F(SetupDlgTest, ShowsTheAlarmTimeAndAMessageCutToItsCapacity)
{
    WriteSettings("PTIME=07:05\r\nPMSG=" + std::string(1500, 'x') + "\r\n");
    const auto dialog = Open();
    EXPECT_EQ(Text(*dialog, CSetupDlg::ID_ALARM_HOUR), "7");
    EXPECT_EQ(Text(*dialog, CSetupDlg::ID_ALARM_MINUTE), "5");
    // The box holds the 1023 bytes SettingsFile keeps, and OK writes them back unchanged.
    EXPECT_EQ(Text(*dialog, CSetupDlg::ID_ALARM_MESSAGE), wxString('x', 1023));

    ClickQuietly(*dialog, CSetupDlg::ID_OK);
    EXPECT_TRUE(Holds("PMSG=" + std::string(1023, 'x')));
}

TEST_F(SetupDlgTest, TakesATypedMessageAsGbkAndAnUntouchedOneByteForByte)
{
    const std::string unreadable = "\xB6\xAC\xFF"; // 冬 and a byte that is no GBK character
    WriteSettings("PMSG=" + unreadable + "\r\n");
    {
        const auto dialog = Open();
        // The byte with no GBK meaning is shown as U+FFFD, but because the box is untouched, OK
        // writes the stored bytes back.
        EXPECT_EQ(Text(*dialog, CSetupDlg::ID_ALARM_MESSAGE), wxString::FromUTF8("冬\uFFFD"));
        ClickQuietly(*dialog, CSetupDlg::ID_OK);
        EXPECT_TRUE(Holds("PMSG=" + unreadable));
    }
    const auto dialog = Open();
    // A typed message is converted to GBK; the emoji has no GBK form and becomes a question mark.
    Type(*dialog, CSetupDlg::ID_ALARM_MESSAGE, wxString::FromUTF8("起床😀"));
    ClickQuietly(*dialog, CSetupDlg::ID_OK);
    EXPECT_TRUE(Holds("PMSG=" + Gbk::Literal("起床") + "?"));
}

TEST_F(SetupDlgTest, AnEmptyNumberBoxStopsOkWithAMessage)
{
    WriteSettings("PFLAG=1\r\n");
    const std::string before = Settings();
    const auto dialog = Open();
    Type(*dialog, CSetupDlg::ID_CLOCK_YEAR, "");
    Type(*dialog, CSetupDlg::ID_CLOCK_MINUTE, "22");

    // An emptied number box stops OK before anything is written or set, and the prompt leaves the
    // dialog open.
    wxTEST_DIALOG(Click(*dialog, CSetupDlg::ID_OK), ExpectMessage(INTEGER_PROMPT, wxID_OK));
    EXPECT_TRUE(dialog->IsShown()) << "the dialog stays open";
    EXPECT_EQ(Settings(), before) << "nothing is written";
    EXPECT_EQ(m_clock.Now(), OPENED) << "the clock is not set";
}

TEST_F(SetupDlgTest, SetsTheClockOnlyWhenATimeBoxChanged)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, const char*>> typed; // box, text
        LocalTime clockAfter;
        bool refused;
    };
    // An untouched value, or one equal to what was shown, leaves the clock at PRESSED. A set takes
    // the boxes' values, so a changed minute gives 10:25:30 with the seconds shown at opening.
    // 67560 differs from the shown 2024 and so counts as a change, but kept in 16 bits it is 67560
    // - 65536 = 2024, so the clock is set to the unchanged OPENED time.
    const std::vector<Case> cases = {
        {"untouched boxes set nothing", {}, PRESSED, false},
        {"a changed minute", {{CSetupDlg::ID_CLOCK_MINUTE, "25"}}, MakeLocalTime(2024, 5, 17, 10, 25, 30), false},
        {"typed back as shown", {{CSetupDlg::ID_CLOCK_HOUR, "010"}}, PRESSED, false},
        {"month 13 is refused", {{CSetupDlg::ID_CLOCK_MONTH, "13"}}, PRESSED, true},
        {"30 February is refused",
         {{CSetupDlg::ID_CLOCK_MONTH, "2"}, {CSetupDlg::ID_CLOCK_DAY, "30"}},
         PRESSED,
         true},
        {"hour 24 is refused", {{CSetupDlg::ID_CLOCK_HOUR, "24"}}, PRESSED, true},
        {"year 67560 is 2024 in 16 bits", {{CSetupDlg::ID_CLOCK_YEAR, "67560"}}, OPENED, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The boxes are filled at OPENED and time then moves to PRESSED, so a set clock and an
        // unset one can be told apart.
        m_clock.SetNow(OPENED);
        const auto dialog = Open();
        m_clock.SetNow(PRESSED);
        for (const auto& [box, text] : c.typed)
            Type(*dialog, box, text);
        // A refused date still closes the dialog and writes the keys; INVALID_TIME_REASON is the
        // details text the box must carry.
        if (c.refused)
        {
            // Told once, after the dialog has closed.
            wxTEST_DIALOG(
                {
                    Click(*dialog, CSetupDlg::ID_OK);
                    EXPECT_FALSE(dialog->IsShown());
                    FlushEvents();
                },
                ExpectMessage(CLOCK_NOT_SET, wxID_OK, INVALID_TIME_REASON));
        }
        else
        {
            wxTestingModalHook noDialog;
            Click(*dialog, CSetupDlg::ID_OK);
            FlushEvents();
        }
        EXPECT_EQ(m_clock.Now(), c.clockAfter);
        EXPECT_TRUE(Holds("TXTIME=0")) << "the keys are written all the same";
        // Removing the file gives each case a fresh start, so keys written by one case cannot
        // satisfy the next case's check.
        std::filesystem::remove(m_sandbox.Root().PathOf("windows/TikoraPlan.ini"));
    }
}

// The machine's clock through the time service, played on a bus of the test's own: the
// dialog closes at once and the window thread runs on (a timer keeps ticking) while the
// service takes its time or asks for a password; a refusal comes as one message box with
// the service's reason. The machine's clock is never set.
TEST_F(SetupDlgTest, SetsTheSystemClockThroughTheTimeServiceWithoutWaiting)
{
    // The fake service answers after 1500 ms. At a 50 ms tick, more than 1500 / 50 / 2 = 15 ticks
    // before the answer shows the window thread kept running.
    constexpr int ANSWER_DELAY_MS = 1500;
    constexpr int TICK_MS = 50;
    const LocalTime typed = MakeLocalTime(2024, 5, 17, 10, 25, 30);
    // The service is expected to receive the typed local time as microseconds since the epoch.
    const std::int64_t typedUsec = *SecondsSinceEpoch(typed) * 1000 * 1000;
    struct Case
    {
        const char* what;
        std::string refusal; // empty: the service says yes
    };
    const Case cases[] = {
        {"yes, after a while", ""},
        {"refused", "Automatic time synchronization is enabled"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        FakeTimedated timedated(ANSWER_DELAY_MS, c.refusal);
        ASSERT_TRUE(timedated.IsReady()) << "without the service the kernel's clock would be set";
        const auto dialog = Open();
        Type(*dialog, CSetupDlg::ID_CLOCK_MINUTE, "25");
        // The real clock replaces the fake one for this case, and the fake clock is installed
        // again after pressAndWait.
        SystemClock system;
        SetCurrentClock(&system);
        int ticks = 0;
        wxTimer ticker;
        ticker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
        ticker.Start(TICK_MS);
        int ticksBeforeAnswer = 0;
        const auto pressAndWait = [&] {
            Click(*dialog, CSetupDlg::ID_OK);
            EXPECT_FALSE(dialog->IsShown()) << "the dialog does not wait for the service";
            EXPECT_EQ(timedated.answers, 0);
            ASSERT_TRUE(WaitFor([&] { return timedated.answers == 1; }));
            ticksBeforeAnswer = ticks;
            // Waiting on a condition that is never true pumps events for 300 ms, so the answer can
            // reach the window thread and any refusal box can appear.
            WaitFor([] { return false; }, 300); // the outcome on its way to the window thread
        };
        if (c.refusal.empty())
        {
            wxTestingModalHook noDialog;
            pressAndWait();
        }
        else
        {
            // The service's refusal text must appear as the box's details.
            wxTEST_DIALOG(pressAndWait(), ExpectMessage(CLOCK_NOT_SET, wxID_OK, c.refusal));
        }
        SetCurrentClock(&m_clock);
        EXPECT_GT(ticksBeforeAnswer, ANSWER_DELAY_MS / TICK_MS / 2) << "the window thread ran on";
        // Exactly one request, carrying the typed time.
        EXPECT_EQ(timedated.requests, std::vector<std::int64_t>{typedUsec});
        EXPECT_TRUE(Holds("PFLAG=0")) << "the settings are written all the same";
    }
}

TEST_F(SetupDlgTest, ChoosesTheCurrentSkinByPrefixFromTheSecondEntry)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> folders;
        std::string current;
        const char* selected; // nullptr: nothing
    };
    // The current skin is matched as a prefix, ignoring case, starting from the second entry and
    // wrapping round to the first. Blue therefore selects BlueSky before Blue, and with Blue and
    // Winter the search wraps to Blue. No match leaves nothing selected.
    const std::vector<Case> cases = {
        {"Blue finds BlueSky first", {"Blue", "BlueSky"}, "Blue", "BlueSky"},
        {"without regard to case", {"Blue", "BlueSky"}, "bLUE", "BlueSky"},
        {"round to the first entry", {"Blue", "Winter"}, "Blue", "Blue"},
        {"a single skin", {"Blue"}, "Blue", "Blue"},
        {"a Chinese name", {"Blue", "飘雪之冬"}, Gbk::Literal("飘雪之冬"), "飘雪之冬"},
        {"no match", {"Autumn", "Winter"}, "Blue", nullptr},
        {"no skin folder", {}, "Blue", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case starts without a skin folder; the stray notes.txt written below checks that a
        // file is not listed.
        std::filesystem::remove_all(Folders::SkinFolder());
        MakeSkins(c.folders);
        m_install.Write("tskin/notes.txt", "a file is no skin");
        m_host.SetSkinName(c.current);

        const auto dialog = Open();
        const wxComboBox* list = Control<wxComboBox>(*dialog, CSetupDlg::ID_SKIN_LIST);
        // The count equals the folders alone, so notes.txt was not listed.
        EXPECT_EQ(list->GetCount(), c.folders.size());
        if (c.selected)
        {
            EXPECT_EQ(list->GetStringSelection(), wxString::FromUTF8(c.selected));
        }
        else
        {
            EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
        }
    }
}

TEST_F(SetupDlgTest, ChangingTheSkinAsksFirstAndRestartsWithTheChosenOne)
{
    MakeSkins({"Blue", "飘雪之冬"});
    m_host.SetSkinName(Gbk::Literal("飘雪之冬"));
    const auto dialog = Open();
    Control<wxComboBox>(*dialog, CSetupDlg::ID_SKIN_LIST)->SetStringSelection("Blue");

    // No leaves the skin, the file, the host and the shell untouched, and the dialog stays open.
    wxTEST_DIALOG(Click(*dialog, CSetupDlg::ID_CHANGE_SKIN), ExpectMessage(CHANGE_SKIN_QUESTION, wxID_NO));
    EXPECT_EQ(m_host.SkinName(), Gbk::Literal("飘雪之冬"));
    EXPECT_EQ(Settings(), "") << "No writes nothing";
    EXPECT_TRUE(m_host.m_closes.empty());
    EXPECT_TRUE(m_shell.started.empty());
    EXPECT_TRUE(dialog->IsShown());

    // Yes writes only SKIN, tells the host the new name, closes its pages with false, starts the
    // program's own executable in the installation folder and hides the dialog.
    wxTEST_DIALOG(Click(*dialog, CSetupDlg::ID_CHANGE_SKIN), ExpectMessage(CHANGE_SKIN_QUESTION, wxID_YES));
    EXPECT_EQ(m_host.SkinName(), "Blue");
    EXPECT_EQ(Settings(), "[TIKORAINFO]\nSKIN=Blue\n");
    EXPECT_EQ(m_host.m_closes, std::vector<bool>{false});
    ASSERT_EQ(m_shell.started.size(), 1u);
    EXPECT_EQ(m_shell.started[0].program, Folders::OwnExecutable());
    EXPECT_EQ(m_shell.started[0].folder, m_install.Path());
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(SetupDlgTest, ARestartThatFailsIsToldInsteadOfVanishing)
{
    MakeSkins({"Blue"});
    const auto dialog = Open();
    // With starts failing, the attempt is still recorded and the pages still close with false, and
    // a second box tells the user.
    m_shell.failStarts = true;
    wxTEST_DIALOG(Click(*dialog, CSetupDlg::ID_CHANGE_SKIN), ExpectMessage(CHANGE_SKIN_QUESTION, wxID_YES),
                  ExpectMessage(RESTART_FAILED, wxID_OK));
    EXPECT_EQ(m_host.m_closes, std::vector<bool>{false});
    EXPECT_EQ(m_shell.started.size(), 1u);
    EXPECT_FALSE(dialog->IsShown());
}

TEST_F(SetupDlgTest, ChangingTheSkinWithoutAChoiceDoesNothing)
{
    MakeSkins({"Autumn", "Winter"}); // the current skin Blue matches neither
    const auto dialog = Open();
    // With nothing selected in the list, the button asks nothing and changes nothing.
    ClickQuietly(*dialog, CSetupDlg::ID_CHANGE_SKIN);
    EXPECT_EQ(Settings(), "");
    EXPECT_TRUE(m_host.m_closes.empty());
    EXPECT_TRUE(m_shell.started.empty());
}

TEST_F(SetupDlgTest, WritesTheShortcutEachTimeAndSaysSoOnlyWhenItCould)
{
    const auto dialog = Open();
    const std::string shortcut = std::string("favorites/") + GameShortcut::FILE_NAME;
    // Two rounds check that writing over an existing shortcut still succeeds and is still
    // reported.
    for (int time = 1; time <= 2; ++time)
    {
        SCOPED_TRACE(time);
        wxTEST_DIALOG(Click(*dialog, CSetupDlg::ID_BOOKMARK), ExpectMessage(BOOKMARK_ADDED, wxID_OK));
        EXPECT_EQ(m_sandbox.Root().Read(shortcut),
                  "[DEFAULT]\r\nBASEURL=" + GameShortcut::SiteAddress() + "\r\n[InternetShortcut]\r\nURL=" +
                      GameShortcut::SiteAddress() + "\r\nModified=60E0BC09AE2CC201A2");
    }

    // Pointing favorites below a plain file makes the write fail, and then no box may appear.
    m_sandbox.Root().Write("plain-file", "not a folder");
    const ScopedEnv favorites("TIKORA_FAVORITES_DIR", m_sandbox.Root().PathOf("plain-file/Favorites").c_str());
    ClickQuietly(*dialog, CSetupDlg::ID_BOOKMARK);
}

TEST_F(SetupDlgTest, OpensTheMessageHistoryWithoutOwner)
{
    const auto dialog = Open();
    // The history is modal, and the settings dialog stays shown after it closes.
    wxTEST_DIALOG(Click(*dialog, CSetupDlg::ID_HISTORY), ExpectHistory());
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(SetupDlgTest, CancelWritesNothing)
{
    const auto dialog = Open();
    // The changed minute shows that Cancel discards edits as well as writing nothing.
    Type(*dialog, CSetupDlg::ID_CLOCK_MINUTE, "25");
    ClickQuietly(*dialog, CSetupDlg::ID_CANCEL);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(Settings(), "");
    EXPECT_EQ(m_clock.Now(), OPENED);
}
} // namespace
