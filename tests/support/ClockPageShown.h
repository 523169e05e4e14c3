#pragma once

#include "clock/CDateAndTime2.h"
#include "tests/support/ScreenGrab.h"
#include "tests/support/WaitFor.h"

// Waits until the screen shows the clock page opened and painted whole: its background
// where no control lies, and the year label (drawn only once the opening is over).
inline bool WaitForClockPageShown(const CDateAndTime2* page, const wxImage& background)
{
    const wxRect patch(40, 60, 20, 20);
    const wxRect label = CDateAndTime2::YEAR_LABEL.ToWx();
    return WaitFor([&] {
        const wxImage shown = GrabClientArea(page->GetSurface());
        return !page->IsOpening() && DifferentPixels(shown, patch, background, patch.GetPosition()) == 0 &&
               DifferentPixels(shown, label, background, label.GetPosition()) > 0;
    });
}
