/*
 * Tests ReadMessageFile, which parses a message file's bytes into MessageRecords. Messages are
 * split by separator lines, and each one holds a type line, from, date and time lines, then
 * content lines joined with no line ends. Each case writes raw bytes to a temporary folder and
 * reads them back. Every record named in the expected list is compared, and every other record
 * must be absent. Cases cover line ends, empty lines, separators, truncation of header and content
 * fields, the number of records a file can fill, and a missing file.
 */
#include "messages/MessageFile.h"

#include "TempFolder.h"
#include "platform/Gbk.h"

#include <gtest/gtest.h>

namespace
{
// What one record must hold; records not listed must be absent.
struct Expected
{
    // The slot in MessageRecords that the record must occupy. A separator advances this index even
    // when the message before it is cut short.
    std::size_t index;
    bool present;
    // Compared only when the record is present; an absent record's type is not checked.
    char type;
    std::string from;
    std::string date;
    std::string time;
    std::string content;
};

// The lines of a file, each ended by lineEnd.
std::string FileOf(const std::vector<std::string>& lines, const std::string& lineEnd = "\n")
{
    // lineEnd follows every line including the last, so a file without a final line end has to be
    // written as a literal.
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}

const std::vector<std::string> SIX_LINES = {"1", "service", "2002-06-15", "08:30", "hello", "world"};
// The content is the two content lines joined with nothing between them.
const Expected SIX_LINES_RECORD = {0, true, '1', "service", "2002-06-15", "08:30", "helloworld"};

// Twelve messages m1 to m12 with separators between them, more than one file's records can hold.
std::string TwelveMessages()
{
    std::vector<std::string> lines;
    for (int i = 1; i <= 12; ++i)
    {
        if (i > 1)
            lines.push_back("----------");
        for (const std::string& line : {std::string("1"), "m" + std::to_string(i), std::string("d"),
                                        std::string("t"), "text " + std::to_string(i)})
            lines.push_back(line);
    }
    return FileOf(lines);
}

std::vector<Expected> FirstTenOfTwelve()
{
    std::vector<Expected> records;
    // Only the first MESSAGE_RECORD_COUNT messages are expected, with record i holding message i +
    // 1.
    for (std::size_t i = 0; i < MESSAGE_RECORD_COUNT; ++i)
        records.push_back({i, true, '1', "m" + std::to_string(i + 1), "d", "t", "text " + std::to_string(i + 1)});
    return records;
}

void ExpectRecords(const MessageRecords& records, const std::vector<Expected>& expected)
{
    // Marks the indexes the expected list covers, so that the second loop can require all the
    // others to be absent.
    std::vector<bool> listed(records.size(), false);
    for (const Expected& e : expected)
    {
        SCOPED_TRACE("record " + std::to_string(e.index));
        // at() throws on an index past the records, so an expected index beyond the record count
        // fails the test.
        const MessageRecord& record = records.at(e.index);
        listed[e.index] = true;
        EXPECT_EQ(record.IsPresent(), e.present);
        if (e.present)
        {
            EXPECT_EQ(record.Type(), e.type);
        }
        EXPECT_EQ(record.From(), e.from);
        EXPECT_EQ(record.Date(), e.date);
        EXPECT_EQ(record.Time(), e.time);
        EXPECT_EQ(record.Content(), e.content);
    }
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        if (!listed[i])
        {
            EXPECT_FALSE(records[i].IsPresent()) << "record " << i << " should be absent";
        }
    }
}

class MessageFileTest : public ::testing::Test
{
protected:
    MessageRecords Read(const std::string& bytes)
    {
        // Overwrites the file left by the previous case and reads into fresh records, so cases
        // cannot leak into each other.
        m_folder.Write("m.tmg", bytes);
        MessageRecords records;
        ReadMessageFile(m_folder.PathOf("m.tmg"), records);
        return records;
    }

    TempFolder m_folder;
};

TEST_F(MessageFileTest, ReadsMessagesAsTheirLinesSay)
{
    struct Case
    {
        const char* what;
        std::string file;
        std::vector<Expected> records;
    };
    const std::string winter = Gbk::Literal("冬"); // two bytes
    // Worked truncation case with 2-byte GBK characters and a 19-byte header limit. The from line
    // has 17 ASCII bytes plus two characters, 21 bytes in all, so it is cut to 17 + 2 = 19. The
    // date is cut to the first 19 bytes, "2002-06-15 08:30:00". The time line has 18 bytes plus
    // one character, which would make 20, so the character is dropped whole and 18 bytes remain.
    const std::vector<Case> cases = {
        {"six lines", FileOf(SIX_LINES), {SIX_LINES_RECORD}},
        {"CR LF line ends", FileOf(SIX_LINES, "\r\n"), {SIX_LINES_RECORD}},
        {"last line without a line end", "1\nservice\n2002-06-15\n08:30\nhello\nworld", {SIX_LINES_RECORD}},
        {"empty lines anywhere",
         "\n1\n\nservice\n\r\n2002-06-15\n08:30\n\nhello\n\n\nworld\n\n",
         {SIX_LINES_RECORD}},
        {"separator first", FileOf({"----------", "2", "B", "d", "t", "<p>x</p>"}),
         {{1, true, '2', "B", "d", "t", "<p>x</p>"}}},
        {"separators doubled, a message after them",
         FileOf({"1", "A", "d", "t", "a", "----------", "----------", "1", "C", "d", "t", "c"}),
         {{0, true, '1', "A", "d", "t", "a"}, {2, true, '1', "C", "d", "t", "c"}}},
        {"eleven hyphens, or ten inside text, separate",
         FileOf({"1", "A", "d", "t", "a", "-----------", "1", "B", "d", "t", "b", "x----------y", "1", "C",
                 "d", "t", "c"}),
         {{0, true, '1', "A", "d", "t", "a"}, {1, true, '1', "B", "d", "t", "b"},
          {2, true, '1', "C", "d", "t", "c"}}},
        {"separator before the type line ends nothing but the index",
         FileOf({"1", "A", "----------", "----------", "2", "C", "d", "t", "c"}),
         {{0, true, '1', "A", "", "", ""}, {2, true, '2', "C", "d", "t", "c"}}},
        {"type line keeps only its first byte",
         FileOf({"0http://example.com/", "A", "d", "t", "http://example.com/"}),
         {{0, true, '0', "A", "d", "t", "http://example.com/"}}},
        {"a type that begins with a GBK character is absent, its lines still read",
         FileOf({winter, "A", "d", "t", "c"}), {{0, false, 0, "A", "d", "t", "c"}}},
        {"fewer than four lines leave the rest empty", FileOf({"1", "A"}), {{0, true, '1', "A", "", "", ""}}},
        {"header lines cut to 19 bytes at a character boundary",
         FileOf({"1", "abcdefghijklmnopq" + winter + winter, "2002-06-15 08:30:00 Saturday",
                 "abcdefghijklmnopqr" + winter, "c"}),
         {{0, true, '1', "abcdefghijklmnopq" + winter, "2002-06-15 08:30:00", "abcdefghijklmnopqr", "c"}}},
        {"twelve messages, ten read", TwelveMessages(), FirstTenOfTwelve()},
        {"empty file", "", {}},
        {"only empty lines", "\n\r\n\n", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ExpectRecords(Read(c.file), c.records);
    }
}

TEST_F(MessageFileTest, ContentHoldsAtMost10239Bytes)
{
    // 10,000 + 239 bytes fill the field to its last byte before the NUL; the 300-byte
    // line in between would not fit and is dropped whole, and so is the final "x".
    const std::string first(10000, 'a');
    const std::string tooLong(300, 'b');
    const std::string last(239, 'c');
    const MessageRecords records = Read(FileOf({"1", "A", "d", "t", first, tooLong, last, "x"}));
    ASSERT_TRUE(records[0].IsPresent());
    // 10,000 + 239 = 10,239 bytes, the content limit exactly.
    EXPECT_EQ(records[0].Content().size(), 10239u);
    EXPECT_EQ(records[0].Content(), first + last);
}

TEST_F(MessageFileTest, AMissingFileLeavesEveryRecordAbsent)
{
    MessageRecords records;
    // Reads a path that has never been written in this test.
    ReadMessageFile(m_folder.PathOf("m.tmg"), records);
    ExpectRecords(records, {});

    // Records used before are cleared as well.
    m_folder.Write("old.tmg", FileOf(SIX_LINES));
    // The valid file fills record 0 first, so the next read has to clear it rather than merely
    // leave it untouched.
    ReadMessageFile(m_folder.PathOf("old.tmg"), records);
    ReadMessageFile(m_folder.PathOf("m.tmg"), records);
    ExpectRecords(records, {});
    // From is checked besides presence, because an absent record could still hold old text.
    EXPECT_EQ(records[0].From(), "");
}
} // namespace
