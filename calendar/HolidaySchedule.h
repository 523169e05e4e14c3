#pragma once

#include "platform/GregorianDate.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The two marks of the official holiday schedule: a day off (休) and a weekend day that
// is a working day (班).
enum class HolidayMark
{
    None,
    DayOff,
    WorkDay,
};

// One period of the schedule: days from `first` to `last`, both included, of one mark.
struct HolidayPeriod
{
    GregorianDate first;
    GregorianDate last;
    HolidayMark mark = HolidayMark::None;
    std::string name; // the holiday it belongs to, GBK ("春节")
};

// What the schedule says about one date.
struct HolidayDay
{
    HolidayMark mark = HolidayMark::None;
    std::string name;    // GBK; empty without a mark
    int dayOfPeriod = 0; // 1 on the period's first day ("春节假期 第 3 天"); 0 without a mark
    int periodDays = 0;  // the length of the period; 0 without a mark
};

// The public holidays and shifted working days of the holiday file ("Holidays.txt").
//
// A line "first last mark name" holds two dates YYYY-MM-DD, the mark 休 or 班 and the
// holiday's name (the rest of the line), separated by blanks; "//" starts a comment. A
// line that does not read (a bad date, the last day before the first, another mark, no
// name) or that shares a day with an earlier line is skipped, so the periods never
// overlap.
class HolidaySchedule
{
public:
    // Adds the periods of a GBK holiday file, LF or CR LF. False when the file cannot be
    // opened: the schedule is then unchanged.
    bool LoadFile(const std::string& path);
    // Adds the period of one line; a line that does not read is ignored.
    void AddLine(std::string_view line);

    // In date order.
    const std::vector<HolidayPeriod>& Periods() const { return m_periods; }

    // Both answer nothing for a date that is not valid (a year outside 1..9999).
    HolidayDay DayOf(const GregorianDate& date) const;
    // The periods of days off that begin after a date, in date order, at most `limit`.
    std::vector<HolidayPeriod> HolidaysAfter(const GregorianDate& date, std::size_t limit) const;

private:
    std::vector<HolidayPeriod> m_periods;
};

// The holiday file's name, in the settings folder or the current directory.
constexpr const char* HOLIDAY_FILE = "Holidays.txt";

// The mark as the calendar writes it, GBK: "休", "班", or empty for none.
const std::string& MarkText(HolidayMark mark);

// The process-wide schedule of "Holidays.txt" (a UserDataTable); while the file is missing
// it marks no day.
const HolidaySchedule& LoadHolidaySchedule();
