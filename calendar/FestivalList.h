#pragma once

#include "calendar/LunarDate.h"
#include "platform/GregorianDate.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// One line of the festival file, its five fields trimmed, GBK.
struct FestivalEntry
{
    std::string month;     // kinds 1 and 3: Gregorian month; kind 2: lunar month
    std::string day;       // kind 1: Gregorian day; kind 2: lunar day; kind 3: weekday key
    std::string name;      // the text shown for the date
    std::string kind;      // "1" Gregorian date, "2" lunar date, "3" weekday key; else never matches
    std::string important; // "1" marks an important festival
};

// The festivals that fall on one date: their texts gathered in file order, and
// 0 when none matched, else 2 when the last match is important, else 1.
struct FestivalMatch
{
    static constexpr int MARK_FESTIVAL = 1;
    static constexpr int MARK_IMPORTANT = 2;

    std::string text;
    int mark = 0;
};

// The festival table: up to 100 entries read from a festival file, and the lookup
// of the festivals of a date.
//
// A line "month,day,name,kind,important" is cut at its first "//" (a comment), needs
// four commas (the fifth field takes the rest of the line, commas included) and has
// each field trimmed of white space. Numbers are compared as their decimal text, so
// "05" never matches. Kind 1 replaces the texts gathered so far, kind 2 appends; kind 3
// appends in the month sheet's first row and replaces after it. A lunar day 0 is the
// last day of the regular lunar month of that number (除夕 is "12,0,除夕,2,1").
class FestivalList
{
public:
    static constexpr std::size_t CAPACITY = 100;

    // Adds the entries of a GBK festival file, lines of any length, LF or CR LF.
    // False when the file cannot be opened: the table is then unchanged.
    bool LoadFile(const std::string& path);
    // Adds the entry of one line; a malformed line, a line whose month field is empty
    // (a free slot), and any line once the table is full are ignored.
    void AddLine(std::string_view line);

    const std::vector<FestivalEntry>& Entries() const { return m_entries; }
    // The festivals of a date with the lunar date the engine worked out for it; nothing
    // for a date the engine does not support (its lunar date all zero).
    FestivalMatch Match(const GregorianDate& date, const LunarDate& lunar) const;

private:
    // An entry's kind, month and day as numbers, parsed once so that matching a date
    // compares integers.
    struct MatchKey
    {
        int kind;
        int month;
        int day;
    };

    std::vector<FestivalEntry> m_entries;
    std::vector<MatchKey> m_keys; // one per entry, in the same order
};

// The festival file's name, in the settings folder or the current directory.
constexpr const char* FESTIVAL_FILE = "Feast.txt";

// The process-wide table of "Feast.txt" (a UserDataTable), the clock page's festivals.
const FestivalList& LoadFestivalList();
