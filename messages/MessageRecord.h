#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Type characters of a message: what its content holds. The reader stores any value.
constexpr char MESSAGE_TYPE_ADDRESS = '0'; // an address for the web view
constexpr char MESSAGE_TYPE_TEXT = '1';    // plain text
constexpr char MESSAGE_TYPE_HTML = '2';    // an HTML document

// One message of a message file in fixed-size GBK fields, as the history list and the
// popup hold it. Every byte starts as 0xFF: the record is absent until a type line
// gives it a type byte below 0x80, and a field the file did not supply reads as empty.
class MessageRecord
{
public:
    static constexpr std::size_t HEADER_FIELD_SIZE = 20;     // from, date, time: 19 bytes and a NUL
    static constexpr std::size_t CONTENT_FIELD_SIZE = 10240; // 10,239 bytes and a NUL
    static constexpr unsigned char FILL_BYTE = 0xFF;

    MessageRecord();

    // Every byte back to 0xFF: absent, every field empty.
    void Clear();

    // Present when the type byte, as a signed 8-bit value, is not negative.
    bool IsPresent() const;
    char Type() const { return m_chType; }
    std::string From() const;
    std::string Date() const;
    std::string Time() const;
    std::string Content() const;

    void SetType(char type) { m_chType = type; }
    // Header lines longer than 19 bytes are cut there, never inside a GBK character.
    void SetFrom(std::string_view line);
    void SetDate(std::string_view line);
    void SetTime(std::string_view line);
    // Copies a content line with its NUL to offset in the content field; false, with the
    // field unchanged, when the line and its NUL do not fit.
    bool PutContent(std::size_t offset, std::string_view line);

private:
    char m_chType;
    char m_szFrom[HEADER_FIELD_SIZE];
    char m_szDate[HEADER_FIELD_SIZE];
    char m_szTime[HEADER_FIELD_SIZE];
    char m_szContent[CONTENT_FIELD_SIZE];
};

// A message file holds at most this many messages; the rest is not read.
constexpr std::size_t MESSAGE_RECORD_COUNT = 10;
using MessageRecords = std::array<MessageRecord, MESSAGE_RECORD_COUNT>;
