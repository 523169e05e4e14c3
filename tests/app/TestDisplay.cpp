/*
 * Gives tests their own Xlib connection to the display, opened in the constructor and closed in
 * the destructor. CreateWindow makes windows carrying the name and pid properties that window
 * searches read, optionally inside a frame window in the way a window manager reparents.
 * ScreenRect, IsAbove and RequestClose work on any window of the display by its id. IsAbove relies
 * on TopLevelOf to climb from a window to the child of the root that holds it, because only the
 * root's children are listed in stacking order.
 */
#include "tests/app/TestDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace
{
void SetText(Display* display, Window window, Atom property, Atom type, const char* text)
{
    // The text is stored as 8-bit data of strlen bytes, so no terminating zero goes into the
    // property. PropModeReplace overwrites any earlier value.
    XChangeProperty(display, window, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)));
}

// The root's child that holds a window: the window itself or its frame.
Window TopLevelOf(Display* display, Window window)
{
    const Window root = DefaultRootWindow(display);
    for (;;)
    {
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // If the query fails, the window reached so far is taken as the top level.
        if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count))
            return window;
        // XQueryTree allocates the child list; only the parent is needed here, so the list is
        // freed straight away.
        if (children)
            XFree(children);
        // Stops at the root's direct child. A parent of 0 also ends the climb, so the loop cannot
        // run past the top.
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}
} // namespace

TestDisplay::TestDisplay() : m_display(XOpenDisplay(nullptr))
{
    // Throws so that a test fails plainly, instead of every later Xlib call getting a null
    // display.
    if (!m_display)
        throw std::runtime_error("the tests' X display does not answer");
}

TestDisplay::~TestDisplay()
{
    XCloseDisplay(m_display); // its windows go with the connection
}

unsigned long TestDisplay::CreateWindow(const WindowShape& shape)
{
    const Window root = DefaultRootWindow(m_display);
    Window parent = root;
    if (shape.underFrame)
    {
        // The frame takes the requested rectangle, and the named window sits at 0,0 inside it at
        // the same size. Its screen position therefore matches the frame's.
        parent = XCreateSimpleWindow(m_display, root, shape.rect.x, shape.rect.y, shape.rect.width, shape.rect.height, 0,
                                     0, 0);
        // The frame is mapped as well, because a child is viewable only if its ancestors are
        // mapped.
        if (shape.mapped)
            XMapRaised(m_display, parent);
    }
    const Window window = XCreateSimpleWindow(m_display, parent, shape.underFrame ? 0 : shape.rect.x,
                                              shape.underFrame ? 0 : shape.rect.y, shape.rect.width, shape.rect.height, 0,
                                              0, 0xFFFFFF);
    if (shape.wmName)
        SetText(m_display, window, XA_WM_NAME, XA_STRING, shape.wmName);
    if (shape.netWmName)
        SetText(m_display, window, XInternAtom(m_display, "_NET_WM_NAME", False),
                XInternAtom(m_display, "UTF8_STRING", False), shape.netWmName);
    if (shape.pid)
    {
        const long pid = static_cast<long>(shape.pid);
        // Xlib takes 32-bit property data as an array of long, hence the long copy; this stores
        // one cardinal.
        XChangeProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    }
    if (shape.mapped)
        XMapRaised(m_display, window);
    // XSync returns only after the server has handled every request. A window search in another
    // process started right after this therefore sees the window and its properties.
    XSync(m_display, False);
    return window;
}

wxRect TestDisplay::ScreenRect(unsigned long window) const
{
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    // XGetGeometry gives the size, but its position is relative to the parent. For a window inside
    // a frame it would read 0,0.
    XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth);
    Window child = 0;
    // Translating the window's origin to root coordinates gives its screen position. For example,
    // a child at 0,0 in a frame at 100,120 comes out at 100,120.
    XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child);
    return wxRect(x, y, static_cast<int>(width), static_cast<int>(height));
}

bool TestDisplay::IsAbove(unsigned long upper, unsigned long lower) const
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count);
    // XQueryTree lists the root's children from the bottom of the stack to the top, so a larger
    // index means higher.
    const std::vector<Window> stacking(children, children + count); // bottom first
    if (children)
        XFree(children);
    const Window upperTop = TopLevelOf(m_display, upper);
    const Window lowerTop = TopLevelOf(m_display, lower);
    int upperIndex = -1;
    int lowerIndex = -1;
    for (size_t i = 0; i < stacking.size(); ++i)
    {
        if (stacking[i] == upperTop)
            upperIndex = static_cast<int>(i);
        if (stacking[i] == lowerTop)
            lowerIndex = static_cast<int>(i);
    }
    // Both windows are compared by their top-level ancestors. If lower is not found the answer is
    // false, and an upper that is not found keeps index -1, which never beats a found lower.
    return upperIndex > lowerIndex && lowerIndex >= 0;
}

void TestDisplay::RequestClose(unsigned long window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    // A WM_PROTOCOLS client message carries the requested protocol atom in the first long and a
    // timestamp in the second.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask and no propagation, the event goes to the client that created the window.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    // XFlush sends the request without waiting for the server, since no reply comes back.
    XFlush(m_display);
}
