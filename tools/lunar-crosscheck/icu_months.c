/* Prints the first day of every month of ICU's Chinese calendar between two Gregorian
 * dates, one line each as tools/make_lunar_table.py --months prints them:
 * first day, lunar year, month, leap flag. */
#include <stdio.h>
#include <stdlib.h>
#include <unicode/ucal.h>

#define MS_PER_DAY 86400000.0
#define NOON (MS_PER_DAY / 2)
/* ICU's Chinese extended year of the lunar year that begins in Gregorian year Y. */
#define EXTENDED_YEAR_OFFSET 2637

static UCalendar* OpenCalendar(const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const UChar utc[] = {'U', 'T', 'C', 0};
    UCalendar* calendar = ucal_open(utc, -1, locale, UCAL_DEFAULT, &status);
    if (U_FAILURE(status))
    {
        fprintf(stderr, "icu_months: %s: %s\n", locale, u_errorName(status));
        exit(1);
    }
    return calendar;
}

static UDate Day(UCalendar* gregorian, const char* iso)
{
    int year, month, day;
    UErrorCode status = U_ZERO_ERROR;
    if (sscanf(iso, "%d-%d-%d", &year, &month, &day) != 3)
    {
        fprintf(stderr, "icu_months: %s: not YYYY-MM-DD\n", iso);
        exit(2);
    }
    ucal_setDateTime(gregorian, year, month - 1, day, 12, 0, 0, &status);
    return ucal_getMillis(gregorian, &status);
}

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        fprintf(stderr, "Usage: icu_months FIRST LAST\n");
        return 2;
    }
    UCalendar* gregorian = OpenCalendar("en@calendar=gregorian");
    UCalendar* chinese = OpenCalendar("zh@calendar=chinese");
    const UDate last = Day(gregorian, argv[2]);
    for (UDate noon = Day(gregorian, argv[1]); noon <= last; noon += MS_PER_DAY)
    {
        UErrorCode status = U_ZERO_ERROR;
        ucal_setMillis(chinese, noon, &status);
        if (ucal_get(chinese, UCAL_DATE, &status) != 1)
            continue;
        ucal_setMillis(gregorian, noon, &status);
        printf("%04d-%02d-%02d %d %d %d\n", ucal_get(gregorian, UCAL_YEAR, &status),
               ucal_get(gregorian, UCAL_MONTH, &status) + 1, ucal_get(gregorian, UCAL_DATE, &status),
               ucal_get(chinese, UCAL_EXTENDED_YEAR, &status) - EXTENDED_YEAR_OFFSET,
               ucal_get(chinese, UCAL_MONTH, &status) + 1, ucal_get(chinese, UCAL_IS_LEAP_MONTH, &status));
        if (U_FAILURE(status))
        {
            fprintf(stderr, "icu_months: %s\n", u_errorName(status));
            return 1;
        }
    }
    ucal_close(chinese);
    ucal_close(gregorian);
    return 0;
}
