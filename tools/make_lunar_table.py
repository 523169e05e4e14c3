#!/usr/bin/python3
"""Computes the lunar year table LUNAR_INFO of calendar/CalendarTables.h.

Run by hand (the build never runs it; a test checks that its output equals the table):

    tools/make_lunar_table.py              the rows of lunar years 1950 .. 2100
    tools/make_lunar_table.py --months     one line per lunar month instead:
                                           first day, lunar year, month, leap flag

Each row holds the entries of one decade in the table's own encoding, followed by the
decade's first year; they replace the table's rows from 1950 on. Needs Debian's
python3-ephem.

The calendar follows the rules of the Chinese calendar in Beijing time (UTC+8):
- a month begins on the day of the new moon;
- the month holding the winter solstice is the 11th;
- when 13 months run from one 11th month to the next, the first of them without a
  principal term (sun's apparent longitude a multiple of 30 degrees) is a leap month
  and takes the number of the month before it.

Positions are ephem's apparent geocentric places (light time, aberration and nutation
included); new moons and terms are found to a second, and lie within seconds of the
published instants (2024's equinoxes and solstices within 15 s). ephem computes in
dynamical time and converts from universal time with its own delta T (ephem.delta_t):
tabulated observations for the past, extrapolated beyond them: 29 s in 1950, 64 s in
2000, 72 s in 2024 (about 69 s were observed), 108 s in 2050 and 225 s in 2100. The
sun's apparent longitude is taken from its apparent right ascension and declination
without an obliquity, since the sun lies on the ecliptic of date to within a second of
arc.
"""

import argparse
import datetime
import math

import ephem

FIRST_YEAR = 1950
LAST_YEAR = 2100
YEARS_PER_ROW = 10
BEIJING_OFFSET = 8 * ephem.hour
# ephem.Date counts days from 1899-12-31 12:00 UT.
EPHEM_EPOCH = datetime.date(1899, 12, 31)
TROPICAL_YEAR = 365.2422
WINTER_SOLSTICE = 270  # degrees of the sun's longitude
PRINCIPAL_TERM_STEP = 30
LONG_MONTH = 30

# The table's encoding of a year: leap month number in bits 0..3, regular month m long
# when bit 16 - m is set, the leap month long when bit 16 is set.
LEAP_MONTH_LONG = 0x10000

_sun = ephem.Sun()


def beijing_day(instant):
    """The Beijing date of an instant, as a whole ephem day number."""
    return math.floor(instant + 0.5 + BEIJING_OFFSET)


def gregorian(day):
    return EPHEM_EPOCH + datetime.timedelta(days=day)


def sun_longitude(instant):
    """The sun's apparent geocentric ecliptic longitude, in degrees 0..360."""
    _sun.compute(instant)
    ra, dec = float(_sun.g_ra), float(_sun.g_dec)
    x = math.cos(dec) * math.cos(ra)
    across = math.hypot(math.cos(dec) * math.sin(ra), math.sin(dec))
    return math.degrees(math.atan2(math.copysign(across, math.sin(ra)), x)) % 360


def term_instant(longitude, guess):
    """The instant near `guess` at which the sun reaches `longitude` degrees."""
    instant = guess
    for _ in range(10):
        behind = (longitude - sun_longitude(instant) + 180) % 360 - 180
        instant += behind / 360 * TROPICAL_YEAR
        if abs(behind) < 1e-7:
            break
    return instant


def new_moon_days(first, last):
    """The Beijing days of the new moons from the instant `first` to `last`."""
    days = []
    instant = ephem.next_new_moon(first)
    while instant <= last:
        days.append(beijing_day(instant))
        instant = ephem.next_new_moon(instant + 1)
    return days


def principal_terms(first, last):
    """(Beijing day, longitude) of every principal term from `first` to `last`."""
    terms = []
    longitude = (math.floor(sun_longitude(first) / PRINCIPAL_TERM_STEP) + 1) * PRINCIPAL_TERM_STEP % 360
    guess = first + ((longitude - sun_longitude(first)) % 360) / 360 * TROPICAL_YEAR
    while guess <= last:
        instant = term_instant(longitude, guess)
        terms.append((beijing_day(instant), longitude))
        longitude = (longitude + PRINCIPAL_TERM_STEP) % 360
        guess = instant + TROPICAL_YEAR / 12
    return terms


def months_between(first_year, last_year):
    """Every lunar month of the lunar years first_year .. last_year and around them:
    (first day, number, leap) in order, with the day after the last month's end."""
    start = ephem.Date(f"{first_year - 2}/10/1")
    end = ephem.Date(f"{last_year + 2}/3/1")
    moons = new_moon_days(start, end)
    terms = principal_terms(start, end)
    solstices = [day for day, longitude in terms if longitude == WINTER_SOLSTICE]
    term_days = [day for day, _ in terms]

    def month_of(day):
        return max(i for i, moon in enumerate(moons) if moon <= day)

    def has_principal_term(i):
        return any(moons[i] <= day < moons[i + 1] for day in term_days)

    months = []
    for solstice, next_solstice in zip(solstices, solstices[1:]):
        eleventh, next_eleventh = month_of(solstice), month_of(next_solstice)
        leap_wanted = next_eleventh - eleventh == 13
        number = 10
        for i in range(eleventh, next_eleventh):
            leap = leap_wanted and i > eleventh and not has_principal_term(i)
            if leap:
                leap_wanted = False
            else:
                number = number % 12 + 1
            months.append((moons[i], number, leap))
    return months, moons


def lunar_years(first_year, last_year):
    """{lunar year: [(month number, leap, days, first day)]} for first_year .. last_year."""
    months, moons = months_between(first_year, last_year)
    month_ends = {moon: after for moon, after in zip(moons, moons[1:])}
    years = {}
    year = None
    for day, number, leap in months:
        if number == 1 and not leap:
            year = gregorian(day).year
        if year is not None and first_year <= year <= last_year:
            years.setdefault(year, []).append((number, leap, month_ends[day] - day, day))
    return years


def encode(months):
    entry = 0
    for number, leap, days, _ in months:
        if leap:
            entry |= number | (LEAP_MONTH_LONG if days == LONG_MONTH else 0)
        elif days == LONG_MONTH:
            entry |= LEAP_MONTH_LONG >> number
    return entry


def table_rows(years):
    ordered = sorted(years)
    for row_start in range(0, len(ordered), YEARS_PER_ROW):
        decade = ordered[row_start:row_start + YEARS_PER_ROW]
        entries = " ".join(f"0x{encode(years[year]):05X}," for year in decade)
        yield f"    {entries} // {decade[0]}"


def month_lines(years):
    for year in sorted(years):
        for number, leap, _, day in years[year]:
            yield f"{gregorian(day).isoformat()} {year} {number} {int(leap)}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--months", action="store_true", help="one line per lunar month")
    parser.add_argument("--first", type=int, default=FIRST_YEAR, help="first lunar year")
    parser.add_argument("--last", type=int, default=LAST_YEAR, help="last lunar year")
    arguments = parser.parse_args()
    years = lunar_years(arguments.first, arguments.last)
    for line in (month_lines if arguments.months else table_rows)(years):
        print(line)


if __name__ == "__main__":
    main()
