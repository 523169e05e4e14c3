/*
 * Opens a window by resizing it in timed steps. Start records the window's full rectangle, applies
 * step 1 at once and starts the timer. Each tick advances one step until the last. The tick after
 * the last step stops the timer and runs afterEnd.
 */
#include "controls/OpeningAnimation.h"

#include <utility>

#include <wx/window.h>

OpeningAnimation::OpeningAnimation(wxWindow& window, const Pace& pace, std::function<void()> afterStep,
                                   std::function<void()> afterEnd)
    : m_window(window), m_pace(pace), m_afterStep(std::move(afterStep)), m_afterEnd(std::move(afterEnd))
{
}

wxRect OpeningAnimation::StepRect(const wxRect& whole, int step, int steps)
{
    const int left = whole.GetLeft();
    const int top = whole.GetTop();
    const int right = left + whole.GetWidth();
    const int bottom = top + whole.GetHeight();
    const int centreX = (left + right) / 2;
    const int centreY = (top + bottom) / 2;
    // Width 101 with 4 steps: step 1 gives a half width of 101/8 = 12, so 24 pixels; step 4 gives
    // 50, so 100 pixels.
    const int halfWidth = whole.GetWidth() * step / (2 * steps);
    const int halfHeight = whole.GetHeight() * step / (2 * steps);
    return wxRect(centreX - halfWidth, centreY - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

void OpeningAnimation::Start()
{
    m_rectWhole = m_window.GetRect();
    m_nStep = 1;
    ShowStep();
    wxTimer::Start(m_pace.stepMs);
}

void OpeningAnimation::Notify()
{
    if (m_nStep < m_pace.steps)
    {
        ++m_nStep;
        ShowStep();
        return;
    }
    Stop();
    // Reset before afterEnd runs, so IsPlaying already returns false inside it.
    m_nStep = 0;
    m_afterEnd();
}

void OpeningAnimation::ShowStep()
{
    m_window.SetSize(StepRect(m_rectWhole, m_nStep, m_pace.steps));
    m_afterStep();
}
