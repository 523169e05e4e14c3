/*
 * Parses a message file line by line with a small state machine: the phase says which field the
 * next line fills, and the record index moves on at each separator. Content lines are appended at
 * a running offset that grows only when the record takes the line, so a dropped line leaves no
 * gap.
 */
#include "messages/MessageFile.h"

#include <fstream>

namespace
{
constexpr std::string_view SEPARATOR = "----------";

// The line of a message that the next counted line is.
enum class Phase
{
    Type,
    From,
    Date,
    Time,
    Content,
};

// The next line without its line end; false at the end of the file.
bool ReadLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}
} // namespace

void ReadMessageFile(const std::string& path, MessageRecords& records)
{
    for (MessageRecord& record : records)
        record.Clear();
    // A file that fails to open makes the first read fail, so the loop never runs.
    std::ifstream in(path, std::ios::binary);

    std::size_t index = 0;
    Phase phase = Phase::Type;
    std::size_t contentLength = 0;
    std::string line;
    // Reading stops once the last record is passed, so later messages are never read.
    while (index < records.size() && ReadLine(in, line))
    {
        if (line.empty())
            continue;
        if (line.find(SEPARATOR) != std::string::npos)
        {
            ++index;
            phase = Phase::Type;
            contentLength = 0;
            continue;
        }
        MessageRecord& record = records[index];
        switch (phase)
        {
        case Phase::Type:
            // The line is never empty here, so front() has a byte to read.
            record.SetType(line.front());
            phase = Phase::From;
            break;
        case Phase::From:
            record.SetFrom(line);
            phase = Phase::Date;
            break;
        case Phase::Date:
            record.SetDate(line);
            phase = Phase::Time;
            break;
        case Phase::Time:
            record.SetTime(line);
            phase = Phase::Content;
            break;
        case Phase::Content:
            if (record.PutContent(contentLength, line))
                contentLength += line.size();
            break;
        }
    }
}
