/*
 * Reads and edits INI text in place without building a model of it. Every call splits the text
 * into Line records of byte offsets; Locate walks them to find the first matching section, its
 * last non-blank line and the first matching key, and EntryOf finds where that key's value starts.
 * FindValue slices the value out at those offsets, and WithValue splices a new value, a new key
 * line or a new section into a copy of the original bytes, so all other bytes survive.
 */
#include "platform/IniText.h"

#include <vector>

namespace
{
// '\r' counts as blank, so a stray carriage return left in a line's content is trimmed away with
// the spaces.
constexpr std::string_view BLANKS = " \t\r";
constexpr char COMMENT_MARK = ';';
constexpr char SECTION_OPEN = '[';
constexpr char SECTION_CLOSE = ']';
constexpr char KEY_VALUE_SEPARATOR = '=';
constexpr char QUOTE = '"';
constexpr std::string_view LINE_BREAKS = "\r\n";

// One line of the text: [begin, contentEnd) is its content, [contentEnd, end) its line end.
struct Line
{
    std::size_t begin;
    std::size_t contentEnd;
    // Past the '\n', or the text's size for a last line without one, so text inserted here follows
    // the whole line.
    std::size_t end;
};

// A "key=value" line: the key's name, and where its value starts within the line.
struct Entry
{
    std::string_view key;
    // Relative to the start of the line's content; the content's size when only blanks follow the
    // '='.
    std::size_t valueOffset;
};

// Where a key stands: the section line, the last non-blank line of the section (where a
// new key goes), and the key's line.
struct Location
{
    std::optional<std::size_t> section;
    // Equal to section while the section has no non-blank lines, so a new key then goes right
    // after the header.
    std::size_t lastOfSection = 0;
    std::optional<std::size_t> key;
};

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

// Empty text gives no lines, and a text ending in '\n' gives no empty last line. For "a\r\nb" the
// lines are {0,1,3} and {3,4,4}: the CR LF stays out of the content.
std::vector<Line> SplitLines(std::string_view text)
{
    std::vector<Line> lines;
    std::size_t begin = 0;
    while (begin < text.size())
    {
        const std::size_t newline = text.find('\n', begin);
        if (newline == std::string_view::npos)
        {
            lines.push_back({begin, text.size(), text.size()});
            break;
        }
        const bool crlf = newline > begin && text[newline - 1] == '\r';
        lines.push_back({begin, crlf ? newline - 1 : newline, newline + 1});
        begin = newline + 1;
    }
    return lines;
}

std::string_view ContentOf(std::string_view text, const Line& line)
{
    return text.substr(line.begin, line.contentEnd - line.begin);
}

// Anything after the first ']' is ignored, so "[ Main ] ; note" names Main; a line with '[' but no
// ']' is not a section line.
std::optional<std::string_view> SectionName(std::string_view content)
{
    const std::string_view trimmed = Trim(content);
    if (trimmed.empty() || trimmed.front() != SECTION_OPEN)
        return std::nullopt;
    const std::size_t close = trimmed.find(SECTION_CLOSE);
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(trimmed.substr(1, close - 1));
}

std::optional<Entry> EntryOf(std::string_view content)
{
    const std::string_view trimmed = Trim(content);
    if (trimmed.empty() || trimmed.front() == COMMENT_MARK)
        return std::nullopt;
    // The '=' is sought in the untrimmed content so that valueOffset counts from the line's start:
    // "  Name = Bob" gives key "Name" and valueOffset 9.
    const std::size_t separator = content.find(KEY_VALUE_SEPARATOR);
    if (separator == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = Trim(content.substr(0, separator));
    if (key.empty())
        return std::nullopt;
    const std::size_t valueStart = content.find_first_not_of(BLANKS, separator + 1);
    return Entry{key, valueStart == std::string_view::npos ? content.size() : valueStart};
}

// The names are matched without the white space around them, as the file's are.
Location Locate(std::string_view text, const std::vector<Line>& lines, std::string_view section,
                std::string_view key)
{
    section = Trim(section);
    key = Trim(key);
    Location location;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        const std::string_view content = ContentOf(text, lines[i]);
        if (const std::optional<std::string_view> name = SectionName(content))
        {
            // Any section line after the match ends the search, whatever its name, so a later
            // section of the same name is never looked into.
            if (location.section)
                break; // past the end of the first matching section
            if (EqualsIgnoringCase(*name, section))
                location.section = location.lastOfSection = i;
            continue;
        }
        // Blank lines do not move lastOfSection, so a new key goes before trailing blank lines;
        // comment lines do move it.
        if (!location.section || Trim(content).empty())
            continue;
        location.lastOfSection = i;
        // Only the first matching key counts; later keys of the same name in the section are left
        // alone.
        if (const std::optional<Entry> entry = EntryOf(content); entry && EqualsIgnoringCase(entry->key, key))
        {
            location.key = i;
            break;
        }
    }
    return location;
}

std::string_view Unquoted(std::string_view value)
{
    // A lone '"' stays, since both ends must be quotes and there must be at least two characters.
    if (value.size() >= 2 && value.front() == QUOTE && value.back() == QUOTE)
        return value.substr(1, value.size() - 2);
    return value;
}

// The line end that new lines take: the text's first one, LF for a text without any.
std::string_view LineEndOf(std::string_view text)
{
    const std::size_t newline = text.find('\n');
    // Only the text's first line decides; later lines with another line end do not change the
    // choice.
    return newline != std::string_view::npos && newline > 0 && text[newline - 1] == '\r' ? "\r\n" : "\n";
}

bool EndsWithNewline(std::string_view text)
{
    return !text.empty() && text.back() == '\n';
}

bool IsOneLine(std::string_view text)
{
    return text.find_first_of(LINE_BREAKS) == std::string_view::npos;
}
} // namespace

namespace IniText
{
std::optional<std::string> FindValue(std::string_view text, std::string_view section, std::string_view key)
{
    const std::vector<Line> lines = SplitLines(text);
    const Location location = Locate(text, lines, section, key);
    if (!location.key)
        return std::nullopt;
    const std::string_view content = ContentOf(text, lines[*location.key]);
    // EntryOf cannot fail here, since Locate chose this line because EntryOf accepted it. A line
    // 'Name = "a b" ' gives a b.
    return std::string(Unquoted(Trim(content.substr(EntryOf(content)->valueOffset))));
}

std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const std::vector<Line> lines = SplitLines(text);
    const Location location = Locate(text, lines, section, key);
    std::string result(text);
    if (location.key)
    {
        const Line& line = lines[*location.key];
        const std::size_t valueBegin = line.begin + EntryOf(ContentOf(text, line))->valueOffset;
        // Only the value's bytes are replaced, from its first non-blank character to the content's
        // end, so the key's spelling, the spacing before the value and the line end stay: "Name =
        // Bob\r\n" set to Ann becomes "Name = Ann\r\n".
        return result.replace(valueBegin, line.contentEnd - valueBegin, value);
    }

    const std::string_view lineEnd = LineEndOf(text);
    // The key and section are written as given, untrimmed; the new entry carries its own line end,
    // so anything after it starts on a new line.
    const std::string entry = std::string(key) + KEY_VALUE_SEPARATOR + std::string(value) + std::string(lineEnd);
    if (location.section)
    {
        const std::size_t at = lines[location.lastOfSection].end;
        // Inserting after a last line without a line end would glue the new key onto it, so a line
        // end goes first in that case.
        const bool needsLineEnd = !EndsWithNewline(text.substr(0, at));
        return result.insert(at, (needsLineEnd ? std::string(lineEnd) : std::string()) + entry);
    }
    // A missing section is appended at the end, after a line end when the text lacks a final one;
    // an empty text gets none and starts directly with the header.
    if (!result.empty() && !EndsWithNewline(result))
        result += lineEnd;
    return result + SECTION_OPEN + std::string(section) + SECTION_CLOSE + std::string(lineEnd) + entry;
}

// Each condition keeps a written line from reading back otherwise: a line break would split it, a
// blank name would not match, a key starting with ';' or '[' would read as a comment or a section,
// an '=' in the key would cut it at the first one, and a ']' would end the section name early.
bool CanWrite(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string_view name = Trim(key);
    return IsOneLine(section) && IsOneLine(key) && IsOneLine(value) && !Trim(section).empty() && !name.empty() &&
           name.front() != COMMENT_MARK && name.front() != SECTION_OPEN &&
           key.find(KEY_VALUE_SEPARATOR) == std::string_view::npos &&
           section.find(SECTION_CLOSE) == std::string_view::npos;
}
} // namespace IniText
