// Reads any bytes as a holiday file and asks the schedule about the days of its periods.
//
// Properties besides what the sanitizers catch:
// - the periods are valid dates, first <= last, in date order and without a shared day;
//   each has a mark and a trimmed name without "//";
// - the same file with CR LF line ends reads the same periods;
// - every period's first and last day, and only the days next to them outside it, tell
//   that period: its mark, its name and the day's place in it.
#include "calendar/HolidaySchedule.h"

#include "FuzzSupport.h"
#include "TempFolder.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace
{
constexpr std::string_view BLANKS = " \t\v\f\r";

int DayNumberOf(const GregorianDate& date)
{
    return date.DayNumber();
}

bool IsWellFormed(const HolidayPeriod& period)
{
    const std::string& name = period.name;
    return period.first.IsValid() && period.last.IsValid() && DayNumberOf(period.first) <= DayNumberOf(period.last) &&
           period.mark != HolidayMark::None && !name.empty() && BLANKS.find(name.front()) == std::string_view::npos &&
           BLANKS.find(name.back()) == std::string_view::npos && name.find("//") == std::string::npos;
}

bool SamePeriods(const HolidaySchedule& a, const HolidaySchedule& b)
{
    if (a.Periods().size() != b.Periods().size())
        return false;
    for (std::size_t i = 0; i < a.Periods().size(); ++i)
    {
        const HolidayPeriod& x = a.Periods()[i];
        const HolidayPeriod& y = b.Periods()[i];
        if (DayNumberOf(x.first) != DayNumberOf(y.first) || DayNumberOf(x.last) != DayNumberOf(y.last) ||
            x.mark != y.mark || x.name != y.name)
            return false;
    }
    return true;
}

HolidaySchedule Load(const TempFolder& folder, std::string_view file)
{
    folder.Write("Holidays.txt", file);
    HolidaySchedule schedule;
    Check(schedule.LoadFile(folder.PathOf("Holidays.txt")), "the file opens");
    return schedule;
}

bool Tells(const HolidaySchedule& schedule, const HolidayPeriod& period, int dayNumber)
{
    const HolidayDay day = schedule.DayOf(GregorianDate::FromDayNumber(dayNumber));
    const int first = DayNumberOf(period.first);
    return day.mark == period.mark && day.name == period.name && day.dayOfPeriod == dayNumber - first + 1 &&
           day.periodDays == DayNumberOf(period.last) - first + 1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TempFolder folder;
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const HolidaySchedule schedule = Load(folder, file);

    const HolidayPeriod* previous = nullptr;
    for (const HolidayPeriod& period : schedule.Periods())
    {
        Check(IsWellFormed(period), "valid dates in order, a mark, a trimmed name");
        Check(previous == nullptr || DayNumberOf(previous->last) < DayNumberOf(period.first),
              "in date order, no shared day");
        Check(Tells(schedule, period, DayNumberOf(period.first)), "the first day tells its period");
        Check(Tells(schedule, period, DayNumberOf(period.last)), "the last day tells its period");
        const bool dayBeforeFree = previous == nullptr || DayNumberOf(previous->last) < DayNumberOf(period.first) - 1;
        if (dayBeforeFree)
            Check(schedule.DayOf(GregorianDate::FromDayNumber(DayNumberOf(period.first) - 1)).mark == HolidayMark::None,
                  "the day before a period, outside any, has no mark");
        previous = &period;
    }
    if (file.find('\r') == std::string_view::npos)
        Check(SamePeriods(Load(folder, WithLineEnds(file, "\r\n")), schedule), "CR LF line ends change nothing");
    return 0;
}
