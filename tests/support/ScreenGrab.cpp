/*
 * Reads screen pixels back from the X server through a second display connection and turns them
 * into a wxImage, scaling each channel by the masks the server reports. GrabClientArea first maps
 * a window's client area to screen coordinates. DifferentPixels compares a region of one image
 * with a region of another and counts pixels outside either image as different.
 */
#include "tests/support/ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

#include <wx/window.h>

namespace
{
// One connection of its own, beside the toolkit's, for the whole test binary.
Display* TestDisplay()
{
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

// The bits of a channel mask scaled to 0..255.
unsigned char Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0)
        return 0;
    int shift = 0;
    // Finds the mask's lowest set bit; the zero mask is answered above, because this loop would
    // never end on it.
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long max = mask >> shift;
    // Example: a red mask of 0xF800 gives shift 11 and max 31, so a field of 31 maps to 255 and 16
    // maps to 16 * 255 / 31 = 131.
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / max);
}

struct XImageDeleter
{
    void operator()(XImage* image) const { XDestroyImage(image); }
};
} // namespace

wxImage GrabScreen(const wxRect& screenRect)
{
    Display* display = TestDisplay();
    if (!display)
        return wxImage();
    // Waits until the server has handled every request sent on this connection before reading its
    // pixels.
    XSync(display, False);
    std::unique_ptr<XImage, XImageDeleter> grabbed(XGetImage(display, DefaultRootWindow(display), screenRect.x,
                                                             screenRect.y, screenRect.width, screenRect.height,
                                                             AllPlanes, ZPixmap));
    // When the server gives no image, the result is an empty wxImage, which DifferentPixels treats
    // as all different.
    if (!grabbed)
        return wxImage();
    wxImage image(screenRect.width, screenRect.height);
    for (int y = 0; y < screenRect.height; ++y)
        for (int x = 0; x < screenRect.width; ++x)
        {
            const unsigned long pixel = XGetPixel(grabbed.get(), x, y);
            image.SetRGB(x, y, Channel(pixel, grabbed->red_mask), Channel(pixel, grabbed->green_mask),
                         Channel(pixel, grabbed->blue_mask));
        }
    return image;
}

wxImage GrabClientArea(const wxWindow* window)
{
    return GrabScreen(wxRect(window->ClientToScreen(wxPoint(0, 0)), window->GetClientSize()));
}

int DifferentPixels(const wxImage& shown, const wxRect& area, const wxImage& expected, const wxPoint& from)
{
    // A missing image counts every pixel of the area as different, so a failed grab never passes
    // for a match.
    if (!shown.IsOk() || !expected.IsOk())
        return area.width * area.height;
    int different = 0;
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
        {
            const int sx = area.x + x;
            const int sy = area.y + y;
            const int ex = from.x + x;
            const int ey = from.y + y;
            // A pixel beyond the edge of either image counts as a difference, just like a pixel
            // whose colour differs.
            if (sx >= shown.GetWidth() || sy >= shown.GetHeight() || ex >= expected.GetWidth() ||
                ey >= expected.GetHeight() || shown.GetRed(sx, sy) != expected.GetRed(ex, ey) ||
                shown.GetGreen(sx, sy) != expected.GetGreen(ex, ey) || shown.GetBlue(sx, sy) != expected.GetBlue(ex, ey))
                ++different;
        }
    return different;
}
