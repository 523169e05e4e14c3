// Reads any bytes as a message file. Besides what the sanitizers catch, every field
// must hold within its size and no line end, a from, date or time line no separator,
// and a file whose lines end in CR LF and are followed by empty lines must read
// exactly as the file with plain LF line ends.
#include "messages/MessageFile.h"

#include "FuzzSupport.h"
#include "TempFolder.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
constexpr std::string_view SEPARATOR = "----------";

bool HoldsNoLineEnd(const std::string& field)
{
    return field.find('\n') == std::string::npos;
}

bool IsWellFormed(const MessageRecord& record)
{
    for (const std::string& header : {record.From(), record.Date(), record.Time()})
    {
        if (header.size() >= MessageRecord::HEADER_FIELD_SIZE || !HoldsNoLineEnd(header) ||
            header.find(SEPARATOR) != std::string::npos)
            return false;
    }
    // Content lines are joined, so hyphens of two lines may meet there.
    const std::string content = record.Content();
    return content.size() < MessageRecord::CONTENT_FIELD_SIZE && HoldsNoLineEnd(content);
}

// Ten records of about 10 KB each: kept out of the stack.
MessageRecords g_records;
MessageRecords g_recordsOfVariant;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempFolder folder;
    const std::string path = folder.PathOf("m.tmg");
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    folder.Write("m.tmg", text);
    ReadMessageFile(path, g_records);
    for (const MessageRecord& record : g_records)
        Check(IsWellFormed(record), "every field holds within its size, one line");

    if (text.find('\r') == std::string_view::npos)
    {
        folder.Write("m.tmg", WithLineEnds(text, "\r\n\n")); // CR LF, then an empty line
        ReadMessageFile(path, g_recordsOfVariant);
        Check(std::memcmp(&g_records, &g_recordsOfVariant, sizeof g_records) == 0,
              "CR LF line ends and empty lines change nothing");
    }
    return 0;
}
