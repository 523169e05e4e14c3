#pragma once

#include "calendar/LunarDate.h"
#include "platform/GregorianDate.h"

#include <string>

class FestivalList;

// Everything the lunar text shows about one Gregorian date: the lunar date, the
// sexagenary names of lunar year, month and day, the zodiac animal, the lunar day name,
// the solar term and the festivals of a festival list. Built for one date, read field
// by field, then discarded. Texts are GBK.
class CLunarDay
{
public:
    // The days the lunar year table covers: lunar 1900-01-01 to the last day of 2100.
    static constexpr GregorianDate FIRST_SUPPORTED_DATE{1900, 1, 31};
    static constexpr GregorianDate LAST_SUPPORTED_DATE{2101, 1, 28};

    // A Gregorian date, month and day 1-based, with the festivals of the list (the clock
    // page hands in the process-wide one, LoadFestivalList), or without festivals. An
    // impossible date, or one outside the supported range, keeps only these three
    // numbers: every other field stays empty or zero.
    CLunarDay(int year, int month, int day, const FestivalList& festivals);
    CLunarDay(int year, int month, int day);
    CLunarDay(const GregorianDate& date, const FestivalList& festivals);
    explicit CLunarDay(const GregorianDate& date);

    bool IsSupported() const { return m_bSupported; }
    static bool Supports(const GregorianDate& date);

    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;
    int m_nDayOfWeek = 0; // 1 = Sunday ... 7 = Saturday
    LunarDate m_lunar;
    std::string m_strYearGanZhi;
    std::string m_strMonthGanZhi;
    std::string m_strDayGanZhi;
    std::string m_strZodiac;
    std::string m_strSolarTerm;  // empty on a day without a solar term
    std::string m_strLunarDay;   // e.g. 初五
    int m_nMonthDays = 0;        // days of the Gregorian month
    std::string m_strFestival;   // empty on a day without a festival
    int m_nFestivalMark = 0;     // with a festival: 2 when the last one that matched is important, else 1

private:
    void ConvertToLunar(const GregorianDate& date);
    static const std::string& GanZhi(unsigned cycle);
    void FindSolarTerm();
    void FindFestivals(const FestivalList& festivals);

    bool m_bSupported = false;
};
