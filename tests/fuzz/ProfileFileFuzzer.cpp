// Writes one key into any settings file text and reads it back, through the file.
//
// Input: section NUL key NUL value NUL capacity NUL file text. A missing part is
// empty; the capacity is decimal text (1024 when there is none, at most 4096).
//
// Properties besides what the sanitizers catch:
// - a write the writer refuses leaves the file byte for byte, and it refuses only
//   what IniText::CanWrite rules out;
// - after a write the key is there and reads (text at the capacity, and integer) as
//   it reads from a file that holds nothing but that section and key;
// - every other line stays byte for byte and in order: an existing key's line changes
//   only after its '=', a new key comes in at one line boundary with its section line
//   if the section is new (and a line end for an unfinished last line before them);
// - every other key that the old text held reads as before.
#include "platform/IniText.h"
#include "platform/ProfileFile.h"

#include "FuzzSupport.h"
#include "TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{
constexpr char FIELD_END = '\0';
constexpr std::size_t DEFAULT_CAPACITY = 1024;
constexpr std::size_t MAX_CAPACITY = 4096;
constexpr std::string_view MISSING = "\x01missing";
constexpr int MISSING_INT = -987654321;

struct Input
{
    std::string section;
    std::string key;
    std::string value;
    std::size_t capacity = DEFAULT_CAPACITY;
    std::string text;
};

// The next part of data up to FIELD_END, which is consumed as well.
std::string_view TakeField(std::string_view& data)
{
    const std::size_t end = std::min(data.find(FIELD_END), data.size());
    const std::string_view field = data.substr(0, end);
    data.remove_prefix(std::min(end + 1, data.size()));
    return field;
}

std::size_t CapacityOf(std::string_view digits)
{
    if (digits.empty())
        return DEFAULT_CAPACITY;
    std::size_t capacity = 0;
    for (const char c : digits)
    {
        if (c < '0' || c > '9')
            break;
        capacity = std::min(capacity * 10 + static_cast<std::size_t>(c - '0'), MAX_CAPACITY);
    }
    return capacity;
}

Input Parse(std::string_view data)
{
    Input input;
    input.section = TakeField(data);
    input.key = TakeField(data);
    input.value = TakeField(data);
    input.capacity = CapacityOf(TakeField(data));
    input.text = data;
    return input;
}

// The line that starts at begin, without its line end: LF or CR LF (a CR at the end
// of the text belongs to the line, as the writer's own reading has it).
std::string_view LineFrom(std::string_view text, std::size_t begin)
{
    const std::size_t newline = text.find('\n', begin);
    if (newline == std::string_view::npos)
        return text.substr(begin);
    const bool crlf = newline > begin && text[newline - 1] == '\r';
    return text.substr(begin, (crlf ? newline - 1 : newline) - begin);
}

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::size_t CommonPrefix(std::string_view a, std::string_view b)
{
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

std::size_t CommonSuffix(std::string_view a, std::string_view b)
{
    return static_cast<std::size_t>(std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend()).first - a.rbegin());
}

// The key existed: only the part of its line after the '=' changed.
bool ChangesOneValue(std::string_view before, std::string_view after, std::string_view value)
{
    if (before == after)
        return true;
    const std::size_t first = CommonPrefix(before, after);
    const std::size_t newline = first == 0 ? std::string_view::npos : before.rfind('\n', first - 1);
    const std::size_t lineStart = newline == std::string_view::npos ? 0 : newline + 1;
    const std::string_view oldLine = LineFrom(before, lineStart);
    const std::string_view rest = before.substr(lineStart + oldLine.size());
    if (!EndsWith(after, rest) || after.size() < lineStart + rest.size())
        return false;
    const std::string_view newLine = after.substr(lineStart, after.size() - lineStart - rest.size());
    if (!EndsWith(newLine, value))
        return false;
    const std::string_view head = newLine.substr(0, newLine.size() - value.size());
    return StartsWith(oldLine, head) && head.find('=') != std::string_view::npos;
}

// What a new key may bring: a line end for an unfinished last line, the section line,
// the key line, all with one line end.
bool IsNewEntry(std::string_view inserted, const Input& input, bool endsUnfinishedLine)
{
    for (const std::string_view lineEnd : {"\n", "\r\n"})
    {
        std::string_view rest = inserted;
        if (endsUnfinishedLine)
        {
            if (!StartsWith(rest, lineEnd))
                continue;
            rest.remove_prefix(lineEnd.size());
        }
        const std::string sectionLine = "[" + input.section + "]" + std::string(lineEnd);
        if (StartsWith(rest, sectionLine))
            rest.remove_prefix(sectionLine.size());
        if (rest == input.key + "=" + input.value + std::string(lineEnd))
            return true;
    }
    return false;
}

// The key was new: the old text stands whole around one insertion at a line boundary.
bool InsertsOneEntry(std::string_view before, std::string_view after, const Input& input)
{
    if (after.size() <= before.size())
        return false;
    const std::size_t added = after.size() - before.size();
    const std::size_t prefix = CommonPrefix(before, after);
    const std::size_t suffix = CommonSuffix(before, after);
    const std::size_t lowest = before.size() - std::min(suffix, before.size());
    for (std::size_t at = lowest; at <= std::min(prefix, before.size()); ++at)
    {
        const bool atEnd = at == before.size();
        const bool atLineStart = at == 0 || before[at - 1] == '\n';
        if (!atEnd && !atLineStart)
            continue;
        if (IsNewEntry(after.substr(at, added), input, atEnd && !atLineStart))
            return true;
    }
    return false;
}

// A section and a key for every line that may name them: the text inside the first
// brackets, and for the other lines the text before the first '=' with the last section.
std::vector<std::pair<std::string, std::string>> NamesIn(std::string_view text)
{
    std::vector<std::pair<std::string, std::string>> names;
    std::string section;
    std::size_t begin = 0;
    while (begin < text.size())
    {
        const std::string_view line = LineFrom(text, begin);
        const std::size_t open = line.find('[');
        const std::size_t close = line.find(']');
        const std::size_t equals = line.find('=');
        if (open != std::string_view::npos && close != std::string_view::npos && open < close)
            section = line.substr(open + 1, close - open - 1);
        else if (equals != std::string_view::npos)
            names.emplace_back(section, line.substr(0, equals));
        begin = std::min(text.find('\n', begin), text.size()) + 1;
    }
    return names;
}

bool KeepsOtherKeys(std::string_view before, std::string_view after, std::string_view onlyTheKey)
{
    for (const auto& [section, key] : NamesIn(before))
    {
        const bool isTheKey = IniText::FindValue(onlyTheKey, section, key).has_value();
        if (!isTheKey && IniText::FindValue(before, section, key) != IniText::FindValue(after, section, key))
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempFolder folder;
    const Input input = Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const ProfileFile profile(folder.PathOf("fuzz.ini"));
    const ProfileFile reference(folder.PathOf("reference.ini"));

    folder.Write("fuzz.ini", input.text);
    // Reads of any text, also under names that a write refuses.
    profile.ReadText(input.section, input.key, MISSING, input.capacity);
    profile.ReadInt(input.section, input.key, MISSING_INT);
    const bool existed = IniText::FindValue(input.text, input.section, input.key).has_value();
    const bool written = profile.WriteText(input.section, input.key, input.value);
    const std::string after = folder.Read("fuzz.ini");

    Check(written == IniText::CanWrite(input.section, input.key, input.value), "refuses only what cannot be written");
    if (!written)
    {
        Check(after == input.text, "a refused write keeps the file");
        return 0;
    }

    const std::string onlyTheKey = "[" + input.section + "]\n" + input.key + "=" + input.value + "\n";
    folder.Write("reference.ini", onlyTheKey);
    Check(IniText::FindValue(after, input.section, input.key).has_value(), "the key is there");
    Check(profile.ReadText(input.section, input.key, MISSING, input.capacity) ==
              reference.ReadText(input.section, input.key, MISSING, input.capacity),
          "the text reads back");
    Check(profile.ReadInt(input.section, input.key, MISSING_INT) ==
              reference.ReadInt(input.section, input.key, MISSING_INT),
          "the integer reads back");
    Check(existed ? ChangesOneValue(input.text, after, input.value) : InsertsOneEntry(input.text, after, input),
          "every other line stays");
    Check(KeepsOtherKeys(input.text, after, onlyTheKey), "every other key reads as before");
    return 0;
}
