#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>

// The constant tables of the lunar calendar engine. The numeric tables are constant
// data; the name tables are GBK text, converted from the UTF-8 literals of
// CalendarTables.cpp when the program starts, before any calendar computation.

// First lunar year of LUNAR_INFO; it begins on Gregorian 1900-01-31.
inline constexpr int FIRST_LUNAR_YEAR = 1900;
// Number of lunar years described, 1900..2100; together 73412 days up to 2101-01-28.
inline constexpr int LUNAR_YEAR_COUNT = 201;

// One entry per lunar year, index = year - 1900.
//   bits 0-3   leap month: 0 = none, n = the leap month follows regular month n
//   bits 4-15  regular months: month m (1..12) is bit 16 - m; set = 30 days, clear = 29
//   bit 16     leap month length: set = 30 days, clear = 29
//   bits 17-31 always 0
// Months begin on the day of the new moon in Beijing time; the month holding the winter
// solstice is the 11th; in a year of 13 months from one 11th month to the next, the
// first month without a principal term is the leap month. The years up to 1949 are
// those of the published calendars (before 1929 they were reckoned in Beijing's local
// time, which moves some months by a day); 1933 has its leap 5th month of 30 days.
// The rows from 1950 on are the output of tools/make_lunar_table.py. Two months begin
// within a minute of midnight: the new moons of 2057-09-28 23:59:50 and 2097-08-07
// 23:59:18 Beijing time start the 9th month of 2057 and the 7th month of 2097 on those
// days. Compared month by month with ICU's Chinese calendar and with lunar-javascript
// (tools/lunar-crosscheck/): lunar-javascript differs only in starting the 9th month of
// 2057 on 09-29; ICU places the leap months of 1917, 1922 and 1987 one month later
// and starts nine months a day off, each at a new moon within 14 minutes of midnight
// (1954-02-03, 1955-02-22, 1999-01-17, 2012-08-17, 2018-11-08, 2027-02-06, 2030-02-03,
// 2057-09-28, 2070-03-12). The table keeps the published leap months and the Beijing
// day of each new moon.
inline constexpr std::array<std::uint32_t, LUNAR_YEAR_COUNT> LUNAR_INFO = {
    0x04BD8, 0x04AE0, 0x0A570, 0x054D5, 0x0D260, 0x0D950, 0x16554, 0x056A0, 0x09AD0, 0x055D2, // 1900
    0x04AE0, 0x0A5B6, 0x0A4D0, 0x0D250, 0x1D255, 0x0B540, 0x0D6A0, 0x0ADA2, 0x095B0, 0x14977, // 1910
    0x04970, 0x0A4B0, 0x0B4B5, 0x06A50, 0x06D40, 0x1AB54, 0x02B60, 0x09570, 0x052F2, 0x04970, // 1920
    0x06566, 0x0D4A0, 0x0EA50, 0x16A95, 0x05AD0, 0x02B60, 0x186E3, 0x092E0, 0x1C8D7, 0x0C950, // 1930
    0x0D4A0, 0x1D8A6, 0x0B550, 0x056A0, 0x1A5B4, 0x025D0, 0x092D0, 0x0D2B2, 0x0A950, 0x0B557, // 1940
    0x06CA0, 0x0B550, 0x15355, 0x04DA0, 0x0A5B0, 0x14573, 0x052B0, 0x0A9A8, 0x0E950, 0x06AA0, // 1950
    0x0AEA6, 0x0AB50, 0x04B60, 0x0AAE4, 0x0A570, 0x05260, 0x0F263, 0x0D950, 0x05B57, 0x056A0, // 1960
    0x096D0, 0x04DD5, 0x04AD0, 0x0A4D0, 0x0D4D4, 0x0D250, 0x0D558, 0x0B540, 0x0B6A0, 0x195A6, // 1970
    0x095B0, 0x049B0, 0x0A974, 0x0A4B0, 0x0B27A, 0x06A50, 0x06D40, 0x0AF46, 0x0AB60, 0x09570, // 1980
    0x04AF5, 0x04970, 0x064B0, 0x074A3, 0x0EA50, 0x06B58, 0x05AC0, 0x0AB60, 0x096D5, 0x092E0, // 1990
    0x0C960, 0x0D954, 0x0D4A0, 0x0DA50, 0x07552, 0x056A0, 0x0ABB7, 0x025D0, 0x092D0, 0x0CAB5, // 2000
    0x0A950, 0x0B4A0, 0x0BAA4, 0x0AD50, 0x055D9, 0x04BA0, 0x0A5B0, 0x15176, 0x052B0, 0x0A930, // 2010
    0x07954, 0x06AA0, 0x0AD50, 0x05B52, 0x04B60, 0x0A6E6, 0x0A4E0, 0x0D260, 0x0EA65, 0x0D530, // 2020
    0x05AA0, 0x076A3, 0x096D0, 0x04AFB, 0x04AD0, 0x0A4D0, 0x1D0B6, 0x0D250, 0x0D520, 0x0DD45, // 2030
    0x0B5A0, 0x056D0, 0x055B2, 0x049B0, 0x0A577, 0x0A4B0, 0x0AA50, 0x1B255, 0x06D20, 0x0ADA0, // 2040
    0x14B63, 0x09370, 0x049F8, 0x04970, 0x064B0, 0x168A6, 0x0EA50, 0x06AA0, 0x1A6C4, 0x0AAE0, // 2050
    0x092E0, 0x0D2E3, 0x0C960, 0x0D557, 0x0D4A0, 0x0DA50, 0x05D55, 0x056A0, 0x0A6D0, 0x055D4, // 2060
    0x052D0, 0x0A9B8, 0x0A950, 0x0B4A0, 0x0B6A6, 0x0AD50, 0x055A0, 0x0ABA4, 0x0A5B0, 0x052B0, // 2070
    0x0B273, 0x06930, 0x07337, 0x06AA0, 0x0AD50, 0x14B55, 0x04B60, 0x0A570, 0x054E4, 0x0D160, // 2080
    0x0E968, 0x0D520, 0x0DAA0, 0x16AA6, 0x056D0, 0x04AE0, 0x0A9D4, 0x0A2D0, 0x0D150, 0x0F252, // 2090
    0x0D520, // 2100
};

// The fixed date of each solar term as the key (month - 1) * 30 + day, in the order of
// SOLAR_TERM_NAMES. No key has the form 30k + 1, so none stands for a 31st and each
// matches exactly one date of the year.
inline constexpr std::array<int, 24> SOLAR_TERM_KEYS = {
    5,   20,  // 01-05 小寒, 01-20 大寒
    34,  48,  // 02-04 立春, 02-18 雨水
    65,  80,  // 03-05 惊蛰, 03-20 春分
    95,  110, // 04-05 清明, 04-20 谷雨
    125, 141, // 05-05 立夏, 05-21 小满
    155, 171, // 06-05 芒种, 06-21 夏至
    187, 203, // 07-07 小暑, 07-23 大暑
    217, 233, // 08-07 立秋, 08-23 处暑
    247, 263, // 09-07 白露, 09-23 秋分
    278, 293, // 10-08 寒露, 10-23 霜降
    307, 322, // 11-07 立冬, 11-22 小雪
    337, 352, // 12-07 大雪, 12-22 冬至
};

// GBK name tables, indexed from 0.
extern const std::array<std::string, 10> HEAVENLY_STEMS;
extern const std::array<std::string, 12> EARTHLY_BRANCHES;
extern const std::array<std::string, 12> ZODIAC_ANIMALS;
extern const std::array<std::string, 24> SOLAR_TERM_NAMES;
// Tens and units of a lunar day name; units index 0 is "十", not a zero digit.
extern const std::array<std::string, 4> DAY_TENS;
extern const std::array<std::string, 10> DAY_UNITS;
// The name of lunar day 10, the one day whose name does not follow DAY_TENS + DAY_UNITS.
extern const std::string DAY_TEN_NAME;
// Lunar month numbers 0..12 as the lunar text writes them.
extern const std::array<std::string, 13> MONTH_NUMERALS;

// Readings of LUNAR_INFO, for lunar years 1900..2100.
namespace LunarInfoBits
{
constexpr std::uint32_t LEAP_MONTH = 0xF;
constexpr std::uint32_t LEAP_MONTH_LONG = 0x10000;
constexpr std::uint32_t REGULAR_MONTHS = 0xFFF0;
constexpr int MONTHS_PER_YEAR = 12;
constexpr int SHORT_MONTH = 29;
constexpr int LONG_MONTH = 30;

constexpr std::uint32_t YearInfo(int lunarYear)
{
    assert(lunarYear >= FIRST_LUNAR_YEAR && lunarYear < FIRST_LUNAR_YEAR + LUNAR_YEAR_COUNT);
    return LUNAR_INFO[static_cast<std::size_t>(lunarYear - FIRST_LUNAR_YEAR)];
}
} // namespace LunarInfoBits

// 0 = no leap month.
constexpr int LeapMonth(int lunarYear)
{
    return static_cast<int>(LunarInfoBits::YearInfo(lunarYear) & LunarInfoBits::LEAP_MONTH);
}

// 0, 29 or 30.
constexpr int LeapMonthDays(int lunarYear)
{
    using namespace LunarInfoBits;
    if (LeapMonth(lunarYear) == 0)
        return 0;
    return (YearInfo(lunarYear) & LEAP_MONTH_LONG) ? LONG_MONTH : SHORT_MONTH;
}

// Of a regular month 1..12.
constexpr int LunarMonthDays(int lunarYear, int month)
{
    using namespace LunarInfoBits;
    assert(month >= 1 && month <= MONTHS_PER_YEAR);
    return (YearInfo(lunarYear) & (LEAP_MONTH_LONG >> month)) ? LONG_MONTH : SHORT_MONTH;
}

constexpr int LunarYearDays(int lunarYear)
{
    int days = LeapMonthDays(lunarYear);
    for (int month = 1; month <= LunarInfoBits::MONTHS_PER_YEAR; ++month)
        days += LunarMonthDays(lunarYear, month);
    return days;
}
