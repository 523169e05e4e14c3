#pragma once

#include <string>

// What the program's windows keep for the whole run rather than per window: the clock
// page's and the popup's openings, which play once per run, what the calendar's toggle
// command sends next, and the lunar text the clock page last repainted for. A second
// clock page or popup of the run carries on where the first left off. Tests reset it, so
// that each starts as a new run does.
class AppState
{
public:
    // The state of this process.
    static AppState& Get();

    // Back to the state at the start of a run.
    void Reset();

    // True the first time of the run, false from then on: whether the clock page's
    // opening, or the popup's, is still to play.
    bool TakeClockOpening();
    bool TakePopupOpening();

    // What the next toggle command sends to the calendar: on, off, on, ... through the run.
    bool NextDisplayFlag();

    // Notes the lunar text a clock page has composed; true when it differs from the text
    // last noted, so that the page repaints it.
    bool NoteLunarText(const std::string& text);

private:
    bool m_bFirstPaint = true;
    bool m_bFirstPopupPaint = true;
    bool m_bDisplayFlag = true;
    std::string m_strLastLunarText;
};
