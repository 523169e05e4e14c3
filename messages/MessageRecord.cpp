/*
 * Stores and reads a message's fixed-size fields. Setters copy text in with a closing NUL, and
 * readers take bytes only up to the first NUL inside the field, so a field still filled with 0xFF
 * reads as empty.
 */
#include "messages/MessageRecord.h"

#include "platform/Gbk.h"

#include <cstring>

namespace
{
// The text before the NUL of a field; a field that never received text has no NUL.
template <std::size_t N>
std::string FieldText(const char (&field)[N])
{
    // The search is limited to the field's N bytes, so reading a field that was never set stays
    // inside the array.
    const void* nul = std::memchr(field, '\0', N);
    return nul != nullptr ? std::string(field, static_cast<const char*>(nul) - field) : std::string();
}

template <std::size_t N>
void SetField(char (&field)[N], std::string_view line)
{
    // The NUL goes at index text.size(), which stays inside the field only while the prefix is at
    // most N - 1 bytes.
    const std::string_view text = Gbk::Prefix(line, N - 1);
    std::memcpy(field, text.data(), text.size());
    field[text.size()] = '\0';
}
} // namespace

MessageRecord::MessageRecord()
{
    Clear();
}

void MessageRecord::Clear()
{
    m_chType = static_cast<char>(FILL_BYTE);
    std::memset(m_szFrom, FILL_BYTE, sizeof m_szFrom);
    std::memset(m_szDate, FILL_BYTE, sizeof m_szDate);
    std::memset(m_szTime, FILL_BYTE, sizeof m_szTime);
    std::memset(m_szContent, FILL_BYTE, sizeof m_szContent);
}

bool MessageRecord::IsPresent() const
{
    // The fill byte 0xFF reads as -1, so the record is absent; a type such as '1' (0x31) makes it
    // present.
    return static_cast<signed char>(m_chType) >= 0;
}

std::string MessageRecord::From() const
{
    return FieldText(m_szFrom);
}

std::string MessageRecord::Date() const
{
    return FieldText(m_szDate);
}

std::string MessageRecord::Time() const
{
    return FieldText(m_szTime);
}

std::string MessageRecord::Content() const
{
    return FieldText(m_szContent);
}

void MessageRecord::SetFrom(std::string_view line)
{
    SetField(m_szFrom, line);
}

void MessageRecord::SetDate(std::string_view line)
{
    SetField(m_szDate, line);
}

void MessageRecord::SetTime(std::string_view line)
{
    SetField(m_szTime, line);
}

bool MessageRecord::PutContent(std::size_t offset, std::string_view line)
{
    // For example, at offset 10000 a 239-byte line puts its NUL at 10239 and fits, while a
    // 240-byte line reaches 10240 and is refused.
    if (offset + line.size() >= CONTENT_FIELD_SIZE)
        return false;
    std::memcpy(m_szContent + offset, line.data(), line.size());
    m_szContent[offset + line.size()] = '\0';
    return true;
}
