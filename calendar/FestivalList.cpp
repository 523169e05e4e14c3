#include "calendar/FestivalList.h"

#include "calendar/CalendarTables.h"
#include "calendar/UserDataTable.h"

#include <array>
#include <charconv>
#include <fstream>
#include <limits>

namespace
{
constexpr std::string_view COMMENT = "//";
constexpr char SEPARATOR = ',';
constexpr std::size_t FIELD_COUNT = 5;
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// The kinds, compared as numbers like the other fields ("01" is no kind).
constexpr int KIND_GREGORIAN = 1;
constexpr int KIND_LUNAR = 2;
constexpr int KIND_WEEKDAY = 3;
constexpr std::string_view IMPORTANT = "1";

// A lunar day 0 stands for the last day of the lunar month, the 29th or the 30th, so that
// 除夕 can be written; it is the regular month's, not that of a leap month of the same number.
constexpr int LAST_LUNAR_DAY = 0;

// The month sheet's first row appends up to Friday's cell (cells from Sunday = 0).
constexpr int LAST_APPENDING_CELL = 5;

std::string Trimmed(std::string_view field)
{
    const std::size_t first = field.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return std::string();
    const std::size_t last = field.find_last_not_of(WHITE_SPACE);
    return std::string(field.substr(first, last - first + 1));
}

// What a date is compared with.
struct DateKeys
{
    int month;
    int day;
    int lunarMonth;
    int lunarDay;
    bool lastDayOfRegularLunarMonth;
    int weekdayKey;
    bool weekdayAppends;
};

// The weekday key: the month laid out in rows Sunday..Saturday, cells numbered from the
// 1st on; the key is the cell number in the first row up to Friday, where a festival
// appends, and the cell number minus 7 from there on, where it replaces (so the first
// Saturday has key -1).
DateKeys KeysOf(const GregorianDate& date, const LunarDate& lunar)
{
    const int firstWeekday = GregorianDate{date.year, date.month, 1}.Weekday();
    const int cell = date.day + firstWeekday - 1;
    const bool appends = cell <= LAST_APPENDING_CELL;
    const bool lastDay = lunar.isLeap == 0 && lunar.day == LunarMonthDays(lunar.year, lunar.month);
    return {date.month, date.day, lunar.month, lunar.day, lastDay, appends ? cell : cell - 7, appends};
}

// Stands for a field that is no "%d" text, and so matches no date.
constexpr int NOT_A_NUMBER = std::numeric_limits<int>::min();

// The number whose "%d" text a field is, or NOT_A_NUMBER ("05", "+5", " 5" and "5x" are
// none): a field matches a date's number exactly when it is that number's text.
int NumberOf(std::string_view field)
{
    int number = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    if (error != std::errc() || end != field.data() + field.size())
        return NOT_A_NUMBER;
    std::array<char, 12> text; // the longest int, sign included
    const char* textEnd = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
    const bool canonical = field == std::string_view(text.data(), static_cast<std::size_t>(textEnd - text.data()));
    return canonical ? number : NOT_A_NUMBER;
}

enum class Effect
{
    None,
    Replaces,
    Appends,
};

// What an entry of the given kind, month and day does to the texts of a date.
Effect EffectOf(int kind, int month, int day, const DateKeys& date)
{
    switch (kind)
    {
    case KIND_GREGORIAN:
        return month == date.month && day == date.day ? Effect::Replaces : Effect::None;
    case KIND_LUNAR: // the leap flag is not compared, except for the last day
        if (month != date.lunarMonth)
            return Effect::None;
        if (day == date.lunarDay || (day == LAST_LUNAR_DAY && date.lastDayOfRegularLunarMonth))
            return Effect::Appends;
        return Effect::None;
    case KIND_WEEKDAY:
        if (month == date.month && day == date.weekdayKey)
            return date.weekdayAppends ? Effect::Appends : Effect::Replaces;
        return Effect::None;
    default:
        return Effect::None;
    }
}
} // namespace

bool FestivalList::LoadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return false;
    std::string line;
    while (m_entries.size() < CAPACITY && std::getline(file, line))
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        AddLine(line);
    }
    return true;
}

void FestivalList::AddLine(std::string_view line)
{
    if (m_entries.size() >= CAPACITY)
        return;
    line = line.substr(0, line.find(COMMENT));

    std::array<std::string, FIELD_COUNT> fields;
    for (std::size_t i = 0; i + 1 < FIELD_COUNT; ++i)
    {
        const std::size_t comma = line.find(SEPARATOR);
        if (comma == std::string_view::npos)
            return;
        fields[i] = Trimmed(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    fields[FIELD_COUNT - 1] = Trimmed(line);

    if (fields[0].empty())
        return;
    m_keys.push_back({NumberOf(fields[3]), NumberOf(fields[0]), NumberOf(fields[1])});
    m_entries.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
                         std::move(fields[3]), std::move(fields[4])});
}

FestivalMatch FestivalList::Match(const GregorianDate& date, const LunarDate& lunar) const
{
    FestivalMatch match;
    if (lunar.year == 0)
        return match;

    const DateKeys keys = KeysOf(date, lunar);
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        const MatchKey& key = m_keys[i];
        const Effect effect = EffectOf(key.kind, key.month, key.day, keys);
        if (effect == Effect::None)
            continue;
        const FestivalEntry& entry = m_entries[i];
        if (effect == Effect::Replaces)
            match.text = entry.name;
        else
            match.text += entry.name;
        match.mark = std::string_view(entry.important) == IMPORTANT ? FestivalMatch::MARK_IMPORTANT : FestivalMatch::MARK_FESTIVAL;
    }
    return match;
}

const FestivalList& LoadFestivalList()
{
    static UserDataTable<FestivalList> festivals(FESTIVAL_FILE);
    return festivals.Get();
}
