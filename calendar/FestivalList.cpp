#include "calendar/FestivalList.h"

#include "calendar/CLunarDay.h"

#include <array>
#include <fstream>

namespace
{
constexpr const char* FESTIVAL_FILE = "./Feast.txt";
constexpr std::string_view COMMENT = "//";
constexpr char SEPARATOR = ',';
constexpr std::size_t FIELD_COUNT = 5;
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

constexpr std::string_view KIND_GREGORIAN = "1";
constexpr std::string_view KIND_LUNAR = "2";
constexpr std::string_view KIND_WEEKDAY = "3";
constexpr std::string_view IMPORTANT = "1";
constexpr int MARK_FESTIVAL = 1;
constexpr int MARK_IMPORTANT = 2;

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

// What a date is compared with. Numbers are compared as their "%d" text, which is what
// std::to_string gives for an int.
struct DateKeys
{
    std::string month;
    std::string day;
    std::string lunarMonth;
    std::string lunarDay;
    std::string weekdayKey;
    bool weekdayAppends;
};

// The weekday key: the month laid out in rows Sunday..Saturday, cells numbered from the
// 1st on; the key is the cell number in the first row up to Friday, where a festival
// appends, and the cell number minus 7 from there on, where it replaces (so the first
// Saturday has key -1).
DateKeys KeysOf(const CLunarDay& day)
{
    const int firstWeekday = ((day.m_nDayOfWeek - day.m_nDay) % 7 + 7) % 7; // 0 = Sunday
    const int cell = day.m_nDay + firstWeekday - 1;
    const bool appends = cell <= LAST_APPENDING_CELL;
    return {std::to_string(day.m_nMonth),       std::to_string(day.m_nDay),
            std::to_string(day.m_lunar.month),  std::to_string(day.m_lunar.day),
            std::to_string(appends ? cell : cell - 7), appends};
}

enum class Effect
{
    None,
    Replaces,
    Appends,
};

Effect EffectOf(const FestivalEntry& entry, const DateKeys& date)
{
    const std::string_view kind = entry.kind;
    if (kind == KIND_GREGORIAN)
        return entry.month == date.month && entry.day == date.day ? Effect::Replaces : Effect::None;
    if (kind == KIND_LUNAR) // the leap flag is not compared
        return entry.month == date.lunarMonth && entry.day == date.lunarDay ? Effect::Appends : Effect::None;
    if (kind == KIND_WEEKDAY && entry.month == date.month && entry.day == date.weekdayKey)
        return date.weekdayAppends ? Effect::Appends : Effect::Replaces;
    return Effect::None;
}

FestivalList g_festivals;
bool g_bFestivalsLoaded = false;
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
    m_entries.push_back({std::move(fields[0]), std::move(fields[1]), std::move(fields[2]),
                         std::move(fields[3]), std::move(fields[4])});
}

FestivalMatch FestivalList::Match(const CLunarDay& day) const
{
    FestivalMatch match;
    if (!day.IsSupported())
        return match;

    const DateKeys date = KeysOf(day);
    for (const FestivalEntry& entry : m_entries)
    {
        const Effect effect = EffectOf(entry, date);
        if (effect == Effect::None)
            continue;
        if (effect == Effect::Replaces)
            match.text = entry.name;
        else
            match.text += entry.name;
        match.mark = std::string_view(entry.important) == IMPORTANT ? MARK_IMPORTANT : MARK_FESTIVAL;
    }
    return match;
}

const FestivalList& LoadFestivalList()
{
    if (!g_bFestivalsLoaded)
        g_bFestivalsLoaded = g_festivals.LoadFile(FESTIVAL_FILE);
    return g_festivals;
}
