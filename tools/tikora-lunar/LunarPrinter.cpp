/*
 * Lines are gathered in `m_buffer` and written to `m_out` by Flush. PrintLine calls Flush once the
 * buffer holds FLUSH_SIZE bytes, the caller calls it at the end, and the destructor calls it once
 * more. GBK texts become UTF-8 through Utf8, which converts each distinct text once and keeps it
 * in `m_utf8`. AppendColumn also remembers, per column, the cached entry it used last, so a text
 * repeated from the line before skips even the map lookup.
 */
#include "LunarPrinter.h"

#include "calendar/CLunarDay.h"
#include "calendar/HolidaySchedule.h"
#include "calendar/LunarText.h"
#include "platform/Gbk.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace
{
constexpr std::size_t FLUSH_SIZE = 1 << 16;
constexpr char COLUMN_SEPARATOR = '\t';
constexpr char LUNAR_TEXT_LINE_END = '\r';
// Shown for a text (a festival name from the file) that is not GBK.
constexpr const char* REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";
} // namespace

LunarPrinter::LunarPrinter(std::FILE* out, const HolidaySchedule* holidays) : m_out(out), m_holidays(holidays)
{
}

LunarPrinter::~LunarPrinter()
{
    Flush();
}

void LunarPrinter::PrintLine(const CLunarDay& day)
{
    // The date column has no separator before it. Every Append call after it starts with a tab, so
    // a line has no tab before the date and none after its last column.
    m_buffer += GregorianDate{day.m_nYear, day.m_nMonth, day.m_nDay}.IsoText();
    AppendNumber(day.m_nDayOfWeek);
    AppendNumber(day.m_lunar.year);
    AppendNumber(day.m_lunar.month);
    AppendNumber(day.m_lunar.day);
    AppendNumber(day.m_lunar.isLeap);
    AppendColumn(YEAR_GANZHI, day.m_strYearGanZhi);
    AppendColumn(MONTH_GANZHI, day.m_strMonthGanZhi);
    AppendColumn(DAY_GANZHI, day.m_strDayGanZhi);
    AppendColumn(ZODIAC, day.m_strZodiac);
    AppendColumn(LUNAR_DAY, day.m_strLunarDay);
    AppendColumn(SOLAR_TERM, day.m_strSolarTerm);
    AppendColumn(FESTIVAL, day.m_strFestival);
    // The mark is printed as 0 whenever the festival text is empty, whatever `m_nFestivalMark`
    // holds.
    AppendNumber(day.m_strFestival.empty() ? 0 : day.m_nFestivalMark);
    if (m_holidays != nullptr)
        AppendColumn(HOLIDAY, MarkText(m_holidays->DayOf({day.m_nYear, day.m_nMonth, day.m_nDay}).mark));
    m_buffer += '\n';
    // The buffer is written once it reaches 65536 bytes, so a long range is not held in memory
    // whole.
    if (m_buffer.size() >= FLUSH_SIZE)
        Flush();
}

void LunarPrinter::PrintText(const CLunarDay& day)
{
    std::string text = Utf8(FormatLunarText(day)).second;
    // The lunar text separates its lines with '\r'. It is replaced after conversion, which is safe
    // because an ASCII byte never occurs inside a multi-byte UTF-8 sequence.
    std::replace(text.begin(), text.end(), LUNAR_TEXT_LINE_END, '\n');
    m_buffer += text;
    m_buffer += '\n';
}

bool LunarPrinter::Flush()
{
    // The buffer is cleared even when the write falls short. The result is true only if both the
    // write and fflush succeed.
    const bool written = std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_out) == m_buffer.size();
    m_buffer.clear();
    return std::fflush(m_out) == 0 && written;
}

void LunarPrinter::AppendNumber(int number)
{
    m_buffer += COLUMN_SEPARATOR;
    // to_chars writes no terminator, so only the characters up to the returned `ptr` are appended.
    std::array<char, 12> text; // the longest int, sign included
    m_buffer.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), number).ptr);
}

// A tab inside a festival name would shift the columns after it: it becomes a blank.
void LunarPrinter::AppendColumn(TextColumn column, const std::string& gbk)
{
    m_buffer += COLUMN_SEPARATOR;
    const std::size_t start = m_buffer.size();
    // Most columns repeat the line before: the year, month, zodiac, and the mostly empty
    // solar term and festivals.
    const Utf8Text*& last = m_lastInColumn[column];
    // Compares the remembered GBK text with the new one, and consults `m_utf8` only when the
    // column's text has changed.
    if (last == nullptr || last->first != gbk)
        last = &Utf8(gbk);
    m_buffer += last->second;
    // Only the text just appended, from `start` on, is searched, so the tabs between columns stay.
    std::replace(m_buffer.begin() + static_cast<std::ptrdiff_t>(start), m_buffer.end(), COLUMN_SEPARATOR, ' ');
}

const LunarPrinter::Utf8Text& LunarPrinter::Utf8(const std::string& gbk)
{
    auto known = m_utf8.find(gbk);
    if (known == m_utf8.end())
        known = m_utf8.emplace(gbk, Gbk::ToUtf8(gbk).value_or(REPLACEMENT_CHARACTER)).first;
    return *known;
}
