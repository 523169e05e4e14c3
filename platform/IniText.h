#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of a profile (INI) file, as the system's shared settings file uses it:
// "[section]" lines, "key=value" lines, ';' comment lines; CR LF or LF line ends.
// Section and key names match without regard to ASCII letter case, and white space
// around names and values is not part of them. Only the first section of a name
// counts, and in it the first key of a name.
namespace IniText
{
// The key's value without surrounding white space, and without its double quotes when
// it stands in a matching pair; nullopt when the section or the key is missing.
std::optional<std::string> FindValue(std::string_view text, std::string_view section,
                                     std::string_view key);

// The text with the key set to value: an existing value is replaced in its line, a
// missing key is added at the end of its section, a missing section at the end of the
// text. Every other byte stays; new lines take the text's own line end.
std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

// Whether WithValue can write them so that they read back as the same key of the same
// section: all on one line, names not blank, a key that does not look like a comment
// or a section and holds no '=', a section name without ']'.
bool CanWrite(std::string_view section, std::string_view key, std::string_view value);
} // namespace IniText
