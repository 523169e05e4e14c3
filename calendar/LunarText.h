#pragma once

#include <string>

class CLunarDay;

// The clock page's four-line lunar text of a day, GBK, lines separated by "\r" alone:
// zodiac and lunar month, the sexagenary year, month and day, the solar term, the
// festivals. A leap month shows the numeral of the month it follows. Empty for a date
// the engine does not support, so that nothing half-filled is shown.
std::string FormatLunarText(const CLunarDay& day);
