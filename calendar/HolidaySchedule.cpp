/*
 * Turns the holiday file into date-ordered, non-overlapping periods and answers lookups by binary
 * search on their first days. LoadFile passes each line to AddLine. PeriodOf reads two dates, a
 * mark and a name from the line. AddLine inserts the period where it belongs, or drops it when it
 * overlaps another. DayOf and HolidaysAfter both use lower_bound with BeginsBefore, which relies
 * on that order being kept. LoadHolidaySchedule keeps one process-wide schedule.
 */
#include "calendar/HolidaySchedule.h"

#include "calendar/UserDataTable.h"
#include "platform/Gbk.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace
{
constexpr std::string_view COMMENT = "//";
// Separates the fields. No GBK trail byte is a blank, so names cannot be cut inside a
// character.
constexpr std::string_view BLANKS = " \t\v\f\r";

const std::string DAY_OFF_TEXT = Gbk::Literal("休");
const std::string WORK_DAY_TEXT = Gbk::Literal("班");
const std::string NO_MARK_TEXT;

// The next blank-separated field of a line, consumed; empty at the line's end.
std::string_view TakeField(std::string_view& line)
{
    // min turns npos into the line's size, so a line that is empty or all blanks yields an empty
    // field rather than an out-of-range cut.
    const std::size_t start = std::min(line.find_first_not_of(BLANKS), line.size());
    line.remove_prefix(start);
    const std::size_t end = std::min(line.find_first_of(BLANKS), line.size());
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end);
    return field;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return std::string_view();
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::optional<GregorianDate> ValidDate(std::string_view text)
{
    const std::optional<GregorianDate> date = GregorianDate::FromIsoText(text);
    // FromIsoText checks only the form, so a date such as 2023-02-30 is refused here.
    return date && date->IsValid() ? date : std::nullopt;
}

HolidayMark MarkOf(std::string_view text)
{
    if (text == DAY_OFF_TEXT)
        return HolidayMark::DayOff;
    if (text == WORK_DAY_TEXT)
        return HolidayMark::WorkDay;
    return HolidayMark::None;
}

// The period a line writes; nullopt when it does not read.
std::optional<HolidayPeriod> PeriodOf(std::string_view line)
{
    // The comment is cut before any field is taken, so a "//" inside a name ends the name.
    line = line.substr(0, line.find(COMMENT));
    const std::optional<GregorianDate> first = ValidDate(TakeField(line));
    const std::optional<GregorianDate> last = ValidDate(TakeField(line));
    const HolidayMark mark = MarkOf(TakeField(line));
    const std::string_view name = Trimmed(line);
    // A one-day period has first equal to last and passes.
    if (!first || !last || last->DayNumber() < first->DayNumber() || mark == HolidayMark::None || name.empty())
        return std::nullopt;
    return HolidayPeriod{*first, *last, mark, std::string(name)};
}

bool BeginsBefore(const HolidayPeriod& period, int dayNumber)
{
    return period.first.DayNumber() < dayNumber;
}
} // namespace

bool HolidaySchedule::LoadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return false;
    std::string line;
    // A CR before the LF is not removed here. It is a blank, so TakeField and Trimmed drop it.
    while (std::getline(file, line))
        AddLine(line);
    return true;
}

void HolidaySchedule::AddLine(std::string_view line)
{
    std::optional<HolidayPeriod> period = PeriodOf(line);
    if (!period)
        return;
    // The periods stay in date order, and a period that shares a day with one already
    // read is refused: the one that follows must begin after it ends, the one before
    // must end before it begins.
    const auto next = std::lower_bound(m_periods.begin(), m_periods.end(), period->first.DayNumber(), BeginsBefore);
    // A period of 02-10..02-17 is stored and 02-08..02-10 arrives. The stored period is the first
    // not beginning before 02-08, and 02-10 <= 02-10, so the new one is refused, as is any period
    // with the same first day.
    if (next != m_periods.end() && next->first.DayNumber() <= period->last.DayNumber())
        return;
    if (next != m_periods.begin() && std::prev(next)->last.DayNumber() >= period->first.DayNumber())
        return;
    m_periods.insert(next, std::move(*period));
}

HolidayDay HolidaySchedule::DayOf(const GregorianDate& date) const
{
    if (!date.IsValid())
        return HolidayDay();
    const int dayNumber = date.DayNumber();
    // Searching for dayNumber + 1 finds the first period beginning after the date. The one before
    // it is the last one beginning on or before it, and with no overlaps it is the only candidate.
    const auto next = std::lower_bound(m_periods.begin(), m_periods.end(), dayNumber + 1, BeginsBefore);
    if (next == m_periods.begin())
        return HolidayDay();
    const HolidayPeriod& period = *std::prev(next);
    if (period.last.DayNumber() < dayNumber)
        return HolidayDay();
    const int firstDay = period.first.DayNumber();
    // For 02-10..02-17 and the date 02-12, this gives day 3 of 8.
    return {period.mark, period.name, dayNumber - firstDay + 1, period.last.DayNumber() - firstDay + 1};
}

std::vector<HolidayPeriod> HolidaySchedule::HolidaysAfter(const GregorianDate& date, std::size_t limit) const
{
    std::vector<HolidayPeriod> coming;
    if (!date.IsValid())
        return coming;
    // Only periods beginning strictly after the date are taken. Working-day periods are skipped
    // without counting toward the limit, and a limit of 0 gives nothing.
    auto period = std::lower_bound(m_periods.begin(), m_periods.end(), date.DayNumber() + 1, BeginsBefore);
    for (; period != m_periods.end() && coming.size() < limit; ++period)
    {
        if (period->mark == HolidayMark::DayOff)
            coming.push_back(*period);
    }
    return coming;
}

const std::string& MarkText(HolidayMark mark)
{
    switch (mark)
    {
    case HolidayMark::DayOff:
        return DAY_OFF_TEXT;
    case HolidayMark::WorkDay:
        return WORK_DAY_TEXT;
    case HolidayMark::None:
        break;
    }
    return NO_MARK_TEXT;
}

const HolidaySchedule& LoadHolidaySchedule()
{
    // Built once, at the first call. Get goes on retrying the load while the file cannot be
    // opened.
    static UserDataTable<HolidaySchedule> holidays(HOLIDAY_FILE);
    return holidays.Get();
}
