// Reads any bytes as a festival file and looks up the festivals of a month.
//
// Input: a first line "year month day" (three decimal numbers of any size, blank
// separated), then the festival file. The lookup runs for the given date and for
// days 1 to 31 of its month, so impossible dates and every cell of the month sheet
// come by.
//
// Properties besides what the sanitizers catch:
// - at most 100 entries; each field trimmed, the month field not empty, no field
//   holding "//", the first four holding no comma;
// - the same file with CR LF line ends reads the same entries;
// - a lookup gives a text only with a mark, 1 or 2, and a mark only for a date of the
//   supported range;
// - a lunar festival on day 0 of the date's lunar month falls on the date exactly when
//   the date is in a regular month and the next day begins a month (or the table ends).
#include "calendar/CLunarDay.h"
#include "calendar/FestivalList.h"

#include "FuzzSupport.h"
#include "TempFolder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{
constexpr int LAST_DAY_OF_ANY_MONTH = 31;
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

struct Date
{
    int year = 0;
    int month = 0;
    int day = 0;
};

// The next blank-separated number of text, consumed; 0 when there is none.
int TakeNumber(std::string_view& text)
{
    const std::size_t start = std::min(text.find_first_not_of(' '), text.size());
    text.remove_prefix(start);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return error == std::errc() ? number : 0;
}

Date DateOf(std::string_view line)
{
    Date date;
    date.year = TakeNumber(line);
    date.month = TakeNumber(line);
    date.day = TakeNumber(line);
    return date;
}

bool IsTrimmed(std::string_view field)
{
    return field.empty() ||
           (WHITE_SPACE.find(field.front()) == std::string_view::npos &&
            WHITE_SPACE.find(field.back()) == std::string_view::npos);
}

bool IsWellFormed(const FestivalEntry& entry)
{
    for (const std::string* field : {&entry.month, &entry.day, &entry.name, &entry.kind, &entry.important})
    {
        if (!IsTrimmed(*field) || field->find("//") != std::string::npos)
            return false;
    }
    for (const std::string* field : {&entry.month, &entry.day, &entry.name, &entry.kind})
    {
        if (field->find(',') != std::string::npos)
            return false;
    }
    return !entry.month.empty();
}

bool SameEntries(const FestivalList& a, const FestivalList& b)
{
    return std::equal(a.Entries().begin(), a.Entries().end(), b.Entries().begin(), b.Entries().end(),
                      [](const FestivalEntry& x, const FestivalEntry& y) {
                          return x.month == y.month && x.day == y.day && x.name == y.name && x.kind == y.kind &&
                                 x.important == y.important;
                      });
}

FestivalList Load(const TempFolder& folder, std::string_view file)
{
    folder.Write("Feast.txt", file);
    FestivalList list;
    Check(list.LoadFile(folder.PathOf("Feast.txt")), "the file opens");
    return list;
}

GregorianDate GregorianDateOf(const CLunarDay& day)
{
    return {day.m_nYear, day.m_nMonth, day.m_nDay};
}

// A festival with an empty name matches as well: a mark without a text.
bool IsSoundMatch(const FestivalList& list, const CLunarDay& day)
{
    const FestivalMatch match = list.Match(GregorianDateOf(day), day.m_lunar);
    if (match.mark == 0)
        return match.text.empty();
    return day.IsSupported() && (match.mark == 1 || match.mark == 2);
}

// Day 0 checked against the conversion of the next day rather than the month lengths.
bool IsSoundLastDay(const CLunarDay& day)
{
    if (!day.IsSupported())
        return true;
    FestivalList lastDay;
    lastDay.AddLine(std::to_string(day.m_lunar.month) + ",0,x,2,0");
    const GregorianDate next = GregorianDate::FromDayNumber(GregorianDateOf(day).DayNumber() + 1);
    const CLunarDay nextDay(next.year, next.month, next.day);
    const bool monthEnds = !nextDay.IsSupported() || nextDay.m_lunar.day == 1;
    return (lastDay.Match(GregorianDateOf(day), day.m_lunar).mark != 0) == (day.m_lunar.isLeap == 0 && monthEnds);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempFolder folder;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t firstLineEnd = std::min(input.find('\n'), input.size());
    const Date date = DateOf(input.substr(0, firstLineEnd));
    const std::string_view file = input.substr(std::min(firstLineEnd + 1, input.size()));

    const FestivalList list = Load(folder, file);
    Check(list.Entries().size() <= FestivalList::CAPACITY, "at most 100 entries");
    for (const FestivalEntry& entry : list.Entries())
        Check(IsWellFormed(entry), "fields trimmed, without comments and separators");
    if (file.find('\r') == std::string_view::npos)
        Check(SameEntries(Load(folder, WithLineEnds(file, "\r\n")), list), "CR LF line ends change nothing");

    Check(IsSoundMatch(list, CLunarDay(date.year, date.month, date.day)), "a text only with a mark, a mark only in range");
    for (int day = 1; day <= LAST_DAY_OF_ANY_MONTH; ++day)
    {
        const CLunarDay lunar(date.year, date.month, day);
        Check(IsSoundMatch(list, lunar), "a text only with a mark, a mark only in range");
        Check(IsSoundLastDay(lunar), "lunar day 0 is the last day of a regular month");
    }
    return 0;
}
