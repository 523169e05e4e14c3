/*
 * One process-wide instance holds the run's flags and last lunar text; each Take or Next call
 * returns the stored value while replacing it.
 */
#include "controls/AppState.h"

#include <utility>

AppState& AppState::Get()
{
    static AppState state;
    return state;
}

void AppState::Reset()
{
    *this = AppState();
}

bool AppState::TakeClockOpening()
{
    return std::exchange(m_bFirstPaint, false);
}

bool AppState::TakePopupOpening()
{
    return std::exchange(m_bFirstPopupPaint, false);
}

bool AppState::NextDisplayFlag()
{
    // Returns the old value, so a fresh start gives true, false, true, and so on.
    return std::exchange(m_bDisplayFlag, !m_bDisplayFlag);
}

bool AppState::NoteLunarText(const std::string& text)
{
    if (text == m_strLastLunarText)
        return false;
    m_strLastLunarText = text;
    return true;
}
