#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>

class CLunarDay;
class HolidaySchedule;

// Prints what the engine says about dates, as UTF-8 on a terminal or into a pipe.
// Output is gathered and written in large blocks, and the GBK texts, which repeat from
// line to line, are converted once each.
class LunarPrinter
{
public:
    // With a holiday schedule, each line ends in one more column: 休, 班 or empty.
    explicit LunarPrinter(std::FILE* out, const HolidaySchedule* holidays = nullptr);
    ~LunarPrinter();

    // One tab-separated line: date, weekday (1 = Sunday), lunar year, month, day, leap
    // flag, year, month and day ganzhi, zodiac, lunar day name, solar term, festivals,
    // festival mark (0 without festivals).
    void PrintLine(const CLunarDay& day);
    // The clock page's four-line lunar text.
    void PrintText(const CLunarDay& day);
    // False when the output could not be written.
    bool Flush();

private:
    // The columns of GBK text in a line.
    enum TextColumn
    {
        YEAR_GANZHI,
        MONTH_GANZHI,
        DAY_GANZHI,
        ZODIAC,
        LUNAR_DAY,
        SOLAR_TERM,
        FESTIVAL,
        HOLIDAY,
        TEXT_COLUMNS
    };
    // A GBK text and its UTF-8 form.
    using Utf8Text = std::pair<const std::string, std::string>;

    void AppendNumber(int number);
    void AppendColumn(TextColumn column, const std::string& gbk);
    const Utf8Text& Utf8(const std::string& gbk);

    std::FILE* m_out;
    const HolidaySchedule* m_holidays;
    std::string m_buffer;
    std::unordered_map<std::string, std::string> m_utf8;
    // The text each column showed last; the map's elements stay where they are.
    std::array<const Utf8Text*, TEXT_COLUMNS> m_lastInColumn{};
};
