#include "calendar/CLunarDay.h"

#include "calendar/CalendarTables.h"
#include "calendar/FestivalList.h"

#include <algorithm>

namespace
{
// Lunar 1900-01-01 (Gregorian 1900-01-31) is a 甲辰 day in a 戊寅 month of a 庚子 year.
constexpr int BASE_DAY_CYCLE = 40;
constexpr int BASE_MONTH_CYCLE = 14;
// Year 1864 starts a sexagenary cycle (甲子); 1900 is therefore cycle 36, 庚子.
constexpr int YEAR_CYCLE_START = 1864;
// Year 4 of the common era is a year of the rat, the first zodiac animal.
constexpr int ZODIAC_START = 4;
// Stems and branches pair up in a cycle of sixty names, 甲子 to 癸亥.
constexpr std::size_t SEXAGENARY_CYCLE = 60;

constexpr int FIRST_DAY_NUMBER = CLunarDay::FIRST_SUPPORTED_DATE.DayNumber();
constexpr int LAST_DAY_NUMBER = CLunarDay::LAST_SUPPORTED_DATE.DayNumber();

// Days from lunar 1900-01-01 to the first day of every lunar year, index = year - 1900,
// and to the day after the last one, worked out from LUNAR_INFO at compile time: a
// conversion finds its year by a binary search instead of walking up to 201 years.
constexpr std::array<int, LUNAR_YEAR_COUNT + 1> YEAR_STARTS = [] {
    std::array<int, LUNAR_YEAR_COUNT + 1> starts{};
    for (int i = 0; i < LUNAR_YEAR_COUNT; ++i)
        starts[static_cast<std::size_t>(i + 1)] = starts[static_cast<std::size_t>(i)] + LunarYearDays(FIRST_LUNAR_YEAR + i);
    return starts;
}();
static_assert(YEAR_STARTS.back() == LAST_DAY_NUMBER - FIRST_DAY_NUMBER + 1, "the table ends with the range");

// The engine's days without festivals.
const FestivalList NO_FESTIVALS;
} // namespace

CLunarDay::CLunarDay(int year, int month, int day) : CLunarDay(GregorianDate{year, month, day}, NO_FESTIVALS)
{
}

CLunarDay::CLunarDay(int year, int month, int day, const FestivalList& festivals)
    : CLunarDay(GregorianDate{year, month, day}, festivals)
{
}

CLunarDay::CLunarDay(const GregorianDate& date) : CLunarDay(date, NO_FESTIVALS)
{
}

CLunarDay::CLunarDay(const GregorianDate& date, const FestivalList& festivals)
    : m_nYear(date.year), m_nMonth(date.month), m_nDay(date.day)
{
    m_bSupported = Supports(date);
    if (!m_bSupported)
        return;

    m_nDayOfWeek = date.Weekday() + 1;
    ConvertToLunar(date);
    if (m_lunar.day == 10)
        m_strLunarDay = DAY_TEN_NAME;
    else
        m_strLunarDay = DAY_TENS[m_lunar.day / 10] + DAY_UNITS[m_lunar.day % 10];
    m_nMonthDays = GregorianDate::DaysInMonth(date.year, date.month);
    FindSolarTerm();
    FindFestivals(festivals);
}

bool CLunarDay::Supports(const GregorianDate& date)
{
    return date.IsValid() && date.DayNumber() >= FIRST_DAY_NUMBER && date.DayNumber() <= LAST_DAY_NUMBER;
}

// Finds the lunar year of the date, then walks whole months of that year, counting the
// sexagenary month cycle along (twelve per whole year before it); a leap month does not
// advance it.
void CLunarDay::ConvertToLunar(const GregorianDate& date)
{
    int offset = date.DayNumber() - FIRST_DAY_NUMBER;
    const int dayCycle = offset + BASE_DAY_CYCLE;
    // The year: the last one that starts on or before the date.
    const auto next = std::upper_bound(YEAR_STARTS.begin(), YEAR_STARTS.end() - 1, offset);
    const int yearIndex = static_cast<int>(next - YEAR_STARTS.begin()) - 1;
    const int year = FIRST_LUNAR_YEAR + yearIndex;
    int monthCycle = BASE_MONTH_CYCLE + LunarInfoBits::MONTHS_PER_YEAR * yearIndex;
    offset -= YEAR_STARTS[static_cast<std::size_t>(yearIndex)];
    int last = 0;

    // The date lies in lunar year `year`; offset is its 0-based day in that year.
    m_lunar.year = year;
    const int yearCycle = year - YEAR_CYCLE_START;
    const int leap = LeapMonth(year);
    int isLeap = 0;
    int month = 1;

    for (; offset > 0 && month <= LunarInfoBits::MONTHS_PER_YEAR; ++month)
    {
        if (leap > 0 && month == leap + 1 && isLeap == 0)
        {
            --month; // the leap month is walked now, under the number it follows
            isLeap = 1;
            last = LeapMonthDays(year);
        }
        else
        {
            last = LunarMonthDays(year, month);
        }
        if (isLeap == 1 && month == leap + 1)
            isLeap = 0; // the month after the leap month is being walked
        offset -= last;
        if (isLeap == 0)
            ++monthCycle;
    }
    // First day of a month next to the leap month: the walk stopped between the two.
    if (offset == 0 && leap > 0 && month == leap + 1)
    {
        if (isLeap == 1)
        {
            isLeap = 0;
        }
        else
        {
            isLeap = 1;
            --month;
            --monthCycle;
        }
    }
    if (offset < 0)
    {
        offset += last; // the date lies inside the month walked last
        --month;
        --monthCycle;
    }

    m_lunar.month = month;
    m_lunar.isLeap = isLeap;
    m_lunar.day = offset + 1;
    m_strYearGanZhi = GanZhi(static_cast<unsigned>(yearCycle));
    m_strMonthGanZhi = GanZhi(static_cast<unsigned>(monthCycle));
    m_strDayGanZhi = GanZhi(static_cast<unsigned>(dayCycle));
    m_strZodiac = ZODIAC_ANIMALS[static_cast<std::size_t>(year - ZODIAC_START) % ZODIAC_ANIMALS.size()];
}

const std::string& CLunarDay::GanZhi(unsigned cycle)
{
    // The sixty names of the cycle, stem and branch, joined once at the first use (the
    // name tables are made while the program starts).
    static const std::array<std::string, SEXAGENARY_CYCLE> names = [] {
        std::array<std::string, SEXAGENARY_CYCLE> joined;
        for (std::size_t i = 0; i < joined.size(); ++i)
            joined[i] = HEAVENLY_STEMS[i % HEAVENLY_STEMS.size()] + EARTHLY_BRANCHES[i % EARTHLY_BRANCHES.size()];
        return joined;
    }();
    return names[cycle % names.size()];
}

void CLunarDay::FindSolarTerm()
{
    const int key = (m_nMonth - 1) * 30 + m_nDay;
    for (std::size_t i = 0; i < SOLAR_TERM_KEYS.size(); ++i)
    {
        if (SOLAR_TERM_KEYS[i] == key)
        {
            m_strSolarTerm = SOLAR_TERM_NAMES[i];
            return;
        }
    }
}

void CLunarDay::FindFestivals(const FestivalList& festivals)
{
    FestivalMatch match = festivals.Match({m_nYear, m_nMonth, m_nDay}, m_lunar);
    m_strFestival = std::move(match.text);
    m_nFestivalMark = match.mark;
}
