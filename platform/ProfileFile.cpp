/*
 * Implements ProfileFile on top of IniText and Files: each read loads the whole file and asks
 * IniText for the value, and each write reads, edits and replaces the file while holding a lock
 * file beside it. The path is fixed at construction.
 */
#include "platform/ProfileFile.h"

#include "platform/FileLock.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Gbk.h"
#include "platform/IniText.h"

#include <algorithm>
#include <climits>

namespace
{
constexpr const char* LOCK_SUFFIX = ".lock";

std::string PathOf(const std::string& name)
{
    // Any '/' anywhere makes the name a path, relative ones included.
    if (name.find('/') != std::string::npos)
        return name;
    return Folders::WindowsDirectory() + "/" + name;
}

// The leading decimal number of a value, held to the int range.
int LeadingNumber(std::string_view value)
{
    const bool negative = !value.empty() && value.front() == '-';
    if (negative)
        value.remove_prefix(1);
    long long magnitude = 0;
    for (const char c : value)
    {
        if (c < '0' || c > '9')
            break;
        // The magnitude stops growing at INT_MAX + 1, so long long never overflows and a negative
        // number can still reach INT_MIN: "-2147483649" gives -2147483648, "99999999999" gives
        // 2147483647, "12abc" gives 12, and "abc" or "-" gives 0.
        magnitude = std::min(magnitude * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    const long long number = negative ? -magnitude : std::min(magnitude, static_cast<long long>(INT_MAX));
    return static_cast<int>(number);
}

} // namespace

ProfileFile::ProfileFile(const std::string& name) : m_strPath(PathOf(name)) {}

std::optional<std::string> ProfileFile::FindValue(std::string_view section, std::string_view key) const
{
    const std::optional<std::string> text = Files::ReadBytes(m_strPath);
    return text ? IniText::FindValue(*text, section, key) : std::nullopt;
}

std::string ProfileFile::ReadText(std::string_view section, std::string_view key, std::string_view defaultValue,
                                  std::size_t capacity) const
{
    const std::optional<std::string> value = FindValue(section, key);
    const std::string_view found = value ? std::string_view(*value) : defaultValue;
    // One byte of capacity is held back, so at most capacity - 1 bytes come out; a capacity of 0
    // or 1 yields an empty text. The default value is cut the same way.
    return std::string(Gbk::Prefix(found, capacity > 0 ? capacity - 1 : 0));
}

int ProfileFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const
{
    const std::optional<std::string> value = FindValue(section, key);
    return value ? LeadingNumber(*value) : defaultValue;
}

bool ProfileFile::WriteText(std::string_view section, std::string_view key, std::string_view value) const
{
    if (!IniText::CanWrite(section, key, value) || !Files::MakeFolders(Files::FolderOf(m_strPath)))
        return false;
    // The file is read only once the lock is held, so the edit applies to the text as it stands
    // under the lock, not to an earlier read.
    const FileLock lock(m_strPath + LOCK_SUFFIX);
    if (!lock.IsHeld())
        return false;
    const std::optional<std::string> old = Files::ReadBytes(m_strPath);
    if (!old)
        return false;
    const std::string updated = IniText::WithValue(*old, section, key, value);
    // A write that changes nothing skips the replacement and counts as success.
    return updated == *old || Files::ReplaceBytes(m_strPath, updated);
}
