// tikora-lunar: the lunar calendar of Gregorian dates on the terminal, from the same
// engine and festival file (Feast.txt: the user's copy in the settings folder, else
// ./Feast.txt) as the clock page.

#include "DateArgument.h"
#include "LunarPrinter.h"

#include "calendar/CLunarDay.h"
#include "calendar/FestivalList.h"
#include "calendar/HolidaySchedule.h"
#include "platform/Clock.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// These are the exit statuses the usage text promises.
constexpr int EXIT_OK = 0;
constexpr int EXIT_WRITE_FAILED = 1;
constexpr int EXIT_BAD_ARGUMENTS = 2;

constexpr const char* USAGE =
    "Usage: tikora-lunar [DATE...]\n"
    "       tikora-lunar --range FIRST LAST\n"
    "       tikora-lunar --holidays [DATE... | --range FIRST LAST]\n"
    "       tikora-lunar --text [DATE]\n"
    "       tikora-lunar --help\n"
    "\n"
    "Prints the Chinese lunar calendar of Gregorian dates (YYYY-MM-DD, from 1900-01-31\n"
    "to 2101-01-28); without a date, of today. Festivals come from Feast.txt in the\n"
    "settings folder (~/.config/tikora/, TIKORA_WINDOWS_DIR) when the user keeps one\n"
    "there, else from ./Feast.txt of the current directory.\n"
    "\n"
    "One line per date, tab-separated: date, weekday (1 = Sunday ... 7 = Saturday),\n"
    "lunar year, lunar month, lunar day, leap month (0 or 1), sexagenary year, month\n"
    "and day, zodiac animal, lunar day name, solar term, festivals, festival mark\n"
    "(0 without festivals, 2 when important, else 1).\n"
    "\n"
    "  --range FIRST LAST  every date from FIRST to LAST\n"
    "  --holidays          one more column: 休 (a day off), 班 (a weekend working day)\n"
    "                      or empty, from the holiday schedule Holidays.txt, which is\n"
    "                      found as Feast.txt is\n"
    "  --text [DATE]       the clock page's four-line lunar text of the date\n"
    "  --help              this help\n"
    "\n"
    "Exit status: 0 done, 1 output not written, 2 a wrong argument or date.\n";

// Lines is kept when no mode option is given. Holidays is a flag in Request, not a mode.
enum class Mode
{
    Lines,
    Range,
    Text,
    Help,
};

// `dates` follows the order of the arguments. It holds exactly two for Range and one for Text.
struct Request
{
    Mode mode = Mode::Lines;
    bool holidays = false;
    std::vector<GregorianDate> dates;
};

// Reports a refused argument on one line of stderr.
bool Refuse(std::string_view argument, std::string_view why)
{
    std::fprintf(stderr, "tikora-lunar: %.*s: %.*s\n", static_cast<int>(argument.size()), argument.data(),
                 static_cast<int>(why.size()), why.data());
    return false;
}

// Fills the request from the arguments; false, after one line on stderr, when they
// cannot be used.
bool ParseArguments(int argc, char** argv, Request& request)
{
    // `dates` starts with every argument. Options are taken off its front until the first argument
    // that does not begin with "--", so an option written after a date is parsed as a date. For
    // example, "2024-01-01 --holidays" is refused as "not a date of the form YYYY-MM-DD".
    std::vector<std::string_view> dates(argv + 1, argv + argc);
    bool modeGiven = false;
    while (!dates.empty() && dates.front().substr(0, 2) == "--")
    {
        const std::string_view option = dates.front();
        // --holidays may be repeated and goes with any mode option. Whether the combination is
        // allowed is checked only after the loop.
        dates.erase(dates.begin());
        if (option == "--holidays")
        {
            request.holidays = true;
            continue;
        }
        // A second mode option is refused even when it repeats the first, such as "--range
        // --range".
        if (modeGiven)
            return Refuse(option, "only one of --help, --range and --text may be given");
        modeGiven = true;
        if (option == "--help")
            request.mode = Mode::Help;
        else if (option == "--range")
            request.mode = Mode::Range;
        else if (option == "--text")
            request.mode = Mode::Text;
        else
            return Refuse(option, "unknown option (see --help)");
    }
    // The option order does not matter here: both "--holidays --help" and "--help --holidays" are
    // refused.
    if (request.holidays && (request.mode == Mode::Help || request.mode == Mode::Text))
        return Refuse("--holidays", "goes only with the lines of dates");
    if (request.mode == Mode::Help)
        return dates.empty() || Refuse(dates.front(), "--help takes no argument");
    if (request.mode == Mode::Range && dates.size() != 2)
        return Refuse("--range", "needs two dates, FIRST and LAST");
    if (request.mode == Mode::Text && dates.size() > 1)
        return Refuse("--text", "takes one date");

    // Used only when no date is given, which can happen in Lines and Text. Range has already
    // required two dates.
    const std::string today = CurrentClock().Now().Date().IsoText();
    if (dates.empty())
        dates.push_back(today);
    for (std::string_view text : dates)
    {
        const DateArgument argument = DateArgument::Parse(text);
        if (!argument.error.empty())
            return Refuse(text, argument.error);
        request.dates.push_back(argument.date);
    }
    // Compared as day numbers, so FIRST equal to LAST is accepted and prints one line.
    if (request.mode == Mode::Range && request.dates[0].DayNumber() > request.dates[1].DayNumber())
        return Refuse("--range", "FIRST comes after LAST");
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    Request request;
    if (!ParseArguments(argc, argv, request))
        return EXIT_BAD_ARGUMENTS;
    if (request.mode == Mode::Help)
    {
        std::fputs(USAGE, stdout);
        return EXIT_OK;
    }

    // The schedule is loaded only for --holidays, and the printer keeps its address for every line
    // it prints.
    LunarPrinter printer(stdout, request.holidays ? &LoadHolidaySchedule() : nullptr);
    switch (request.mode)
    {
    case Mode::Range:
        // Both ends are included: 2024-02-09 to 2024-02-11 prints three lines.
        for (int day = request.dates[0].DayNumber(); day <= request.dates[1].DayNumber(); ++day)
            printer.PrintLine(CLunarDay(GregorianDate::FromDayNumber(day), LoadFestivalList()));
        break;
    case Mode::Text:
        printer.PrintText(CLunarDay(request.dates[0], LoadFestivalList()));
        break;
    case Mode::Lines:
    // Help has already returned above; it is listed here so that the switch names every mode.
    case Mode::Help:
        for (const GregorianDate& date : request.dates)
            printer.PrintLine(CLunarDay(date, LoadFestivalList()));
        break;
    }
    // Writes whatever is still buffered. A failed write gives exit status 1, even though earlier
    // blocks may already have reached stdout.
    return printer.Flush() ? EXIT_OK : EXIT_WRITE_FAILED;
}
