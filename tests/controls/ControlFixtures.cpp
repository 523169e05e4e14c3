/*
 * Supplies the helpers that control tests share. TaggedImage builds pictures whose pixels encode
 * their position, and WriteBmp saves them. GrabClient reads a window's client area back from the X
 * root window, and CurrentPointer reads the pointer's size and hot spot through XFixes. AreaShows
 * compares part of a grab with an expected picture. PanelFrame places a borderless frame with one
 * panel at (40, 40); Show returns once the panel is there, and the destructor destroys the frame
 * and then flushes events.
 */
#include "tests/controls/ControlFixtures.h"

#include "tests/support/WaitFor.h"

#include <gtest/gtest.h>

#include <X11/extensions/Xfixes.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <filesystem>

namespace
{
const wxPoint FRAME_PLACE(40, 40);
const wxSize FRAME_SIZE(546, 392);
} // namespace

wxImage TaggedImage(int width, int height, unsigned char tag)
{
    wxImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetRGB(x, y, tag, static_cast<unsigned char>(100 + 3 * x), static_cast<unsigned char>(100 + 3 * y));
    return image;
}

void WriteBmp(const wxImage& image, const std::string& path)
{
    // Creates any missing parent folders first, so a path inside a new subfolder of a temp folder
    // can be saved.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_BMP)) << path;
}

wxImage GrabClient(wxWindow* window)
{
    // Read from the X server each time: wxScreenDC under GTK3 can hand back an earlier
    // picture of the screen.
    const wxSize size = window->GetClientSize();
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    // Uses the client area's screen coordinates; a null pixbuf becomes an empty image.
    GdkPixbuf* pixbuf = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), origin.x, origin.y, size.x, size.y);
    if (!pixbuf)
        return wxImage();
    wxImage image(size);
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    const guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
        {
            // Rows are addressed by rowstride, which can exceed width times channels; any fourth
            // alpha channel is skipped.
            const guchar* p = pixels + y * stride + x * channels;
            image.SetRGB(x, y, p[0], p[1], p[2]);
        }
    g_object_unref(pixbuf);
    return image;
}

PointerShape CurrentPointer()
{
    XFixesCursorImage* cursor = XFixesGetCursorImage(gdk_x11_get_default_xdisplay());
    if (!cursor)
        return {};
    const PointerShape shape{wxSize(cursor->width, cursor->height), wxPoint(cursor->xhot, cursor->yhot)};
    // Only size and hot spot are copied out, so the XFixes image is released here.
    XFree(cursor);
    return shape;
}

bool AreaShows(const wxImage& grabbed, const wxRect& area, const wxImage& expected)
{
    // The area must fit inside grabbed, and expected must be at least the area's size. An empty
    // area gives true, and the loop stops at the first differing pixel.
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
        {
            const int gx = area.x + x;
            const int gy = area.y + y;
            if (grabbed.GetRed(gx, gy) != expected.GetRed(x, y) || grabbed.GetGreen(gx, gy) != expected.GetGreen(x, y) ||
                grabbed.GetBlue(gx, gy) != expected.GetBlue(x, y))
                return false;
        }
    return true;
}

PanelFrame::PanelFrame()
    : m_frame(new wxFrame(nullptr, wxID_ANY, "controls test", FRAME_PLACE, FRAME_SIZE, wxBORDER_NONE)),
      m_panel(new wxPanel(m_frame))
{
}

PanelFrame::~PanelFrame()
{
    // Destroy on a top-level window defers deletion, so events are flushed before the next test
    // starts.
    m_frame->Destroy();
    FlushEvents();
}

void PanelFrame::Show()
{
    m_frame->Show();
    // Waits for both conditions, so later screen grabs and clicks use the frame's final place.
    ASSERT_TRUE(WaitFor([this] { return m_frame->IsShownOnScreen() && m_panel->GetScreenPosition() == FRAME_PLACE; }));
}
