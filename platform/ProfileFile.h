#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A GBK profile (INI) file shared with other programs. Each call opens, reads or
// writes, and closes the file, so a value written anywhere is seen by the next read;
// nothing is cached. See IniText for how names and values are matched.
class ProfileFile
{
public:
    // A bare name ("TikoraPlan.ini") leads into the Windows directory; a name with a
    // '/' is the path itself.
    explicit ProfileFile(const std::string& name);

    const std::string& Path() const { return m_strPath; }

    // The key's value, or defaultValue when the file, the section or the key is
    // missing or the file cannot be read. At most capacity - 1 bytes are delivered,
    // cut so that no GBK character is split.
    std::string ReadText(std::string_view section, std::string_view key, std::string_view defaultValue,
                         std::size_t capacity) const;

    // The decimal number at the start of the key's value (a leading minus allowed; 0
    // when there is none, held to the int range), or defaultValue when the file, the
    // section or the key is missing.
    int ReadInt(std::string_view section, std::string_view key, int defaultValue) const;

    // Sets the key, creating the folder, the file, the section and the key as needed,
    // and keeps every other byte of the file. The file is replaced atomically under a
    // lock file beside it ("<name>.lock"). False, with the old file whole, when the
    // file cannot be read or replaced, or when the names and the value would not read
    // back as this key (IniText::CanWrite).
    bool WriteText(std::string_view section, std::string_view key, std::string_view value) const;

private:
    // The key's value; nullopt when it is missing or the file cannot be read.
    std::optional<std::string> FindValue(std::string_view section, std::string_view key) const;

    std::string m_strPath;
};
