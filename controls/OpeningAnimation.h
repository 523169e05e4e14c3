#pragma once

#include <functional>

#include <wx/gdicmn.h>
#include <wx/timer.h>

class wxWindow;

// How a window opens the first time it is shown: it grows about its centre from
// 1/steps of its size to its whole size, one step per tick of stepMs, and ends a tick
// after the last step, so that the toolkit has applied that size before the window
// paints itself whole.
class OpeningAnimation : private wxTimer
{
public:
    struct Pace
    {
        int steps;
        int stepMs;
    };

    // afterStep runs once the window has a step's size, afterEnd once the opening is over.
    OpeningAnimation(wxWindow& window, const Pace& pace, std::function<void()> afterStep,
                     std::function<void()> afterEnd);

    // Takes the window's rectangle as its whole size and gives it the first step's at once.
    void Start();

    bool IsPlaying() const { return m_nStep > 0; }

    // The window's rectangle at step 1 to steps of an opening to `whole`: centred where
    // `whole` is centred, step / steps of its width and height. The edges are integers
    // truncated toward zero, so the last step gives back `whole`, one pixel less for an odd
    // width or height.
    static wxRect StepRect(const wxRect& whole, int step, int steps);

private:
    void Notify() override;
    void ShowStep();

    wxWindow& m_window;
    const Pace m_pace;
    const std::function<void()> m_afterStep;
    const std::function<void()> m_afterEnd;
    wxRect m_rectWhole;
    int m_nStep = 0; // 1 to steps while playing, else 0
};
