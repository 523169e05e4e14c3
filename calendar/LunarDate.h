#pragma once

// A date of the Chinese lunar calendar. A leap month carries the number of the regular
// month it follows. All zero for a date the engine does not support.
struct LunarDate
{
    int year = 0;   // 1900..2100; changes on the lunar new year's day
    int month = 0;  // 1..12
    int day = 0;    // 1..30
    int isLeap = 0; // 1 inside the year's leap month
};
