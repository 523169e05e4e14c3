/*
 * Lists the X display's top-level windows through a connection of its own: the root window's
 * children, then each of their children, each described by title, process id and whether it is
 * viewable. The public List swaps in an error handler that ignores X errors for the walk, because
 * windows can be destroyed while they are queried. WindowLister holds the display and three atoms
 * interned once. List drives Children and Describe, which reads properties through Read.
 * AnotherProcessHas filters List by exact title and foreign process id.
 */
#include "app/TopLevelWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

namespace
{
// Windows may vanish while they are looked at; their errors are no concern of the search.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

struct DisplayCloser
{
    // Lets the unique_ptr in List close the connection on every return after it opened.
    void operator()(Display* display) const { XCloseDisplay(display); }
};

class WindowLister
{
public:
    // Interning with False creates an atom that does not exist yet; doing it once here serves
    // every window described.
    explicit WindowLister(Display* display)
        : m_display(display), m_atomNetWmName(XInternAtom(display, "_NET_WM_NAME", False)),
          m_atomNetWmPid(XInternAtom(display, "_NET_WM_PID", False)),
          m_atomUtf8(XInternAtom(display, "UTF8_STRING", False))
    {
    }

    std::vector<TopLevelWindows::WindowInfo> List() const
    {
        std::vector<TopLevelWindows::WindowInfo> windows;
        const Window root = DefaultRootWindow(m_display);
        // Only two levels are walked: a frame's grandchildren are never visited, and a frame and
        // each of its clients get separate entries.
        for (Window frame : Children(root))
        {
            windows.push_back(Describe(frame));
            for (Window client : Children(frame))
                windows.push_back(Describe(client));
        }
        return windows;
    }

private:
    std::vector<Window> Children(Window parent) const
    {
        Window root = 0;
        Window parentOfParent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        // XQueryTree fails for a window destroyed since it was listed; that window then has no
        // children and the search goes on.
        if (!XQueryTree(m_display, parent, &root, &parentOfParent, &children, &count))
            return {};
        std::vector<Window> list(children, children + count);
        if (children)
            XFree(children);
        return list;
    }

    TopLevelWindows::WindowInfo Describe(Window window) const
    {
        XWindowAttributes attributes{};
        // A failed attribute query, for example on a vanished window, counts as not viewable.
        const bool viewable = XGetWindowAttributes(m_display, window, &attributes) &&
                              attributes.map_state == IsViewable;
        return {window, Title(window).value_or(std::string()), Pid(window), viewable};
    }

    struct XFreeDeleter
    {
        void operator()(unsigned char* data) const { XFree(data); }
    };

    struct PropertyValue
    {
        Atom type = None; // None: the window does not have the property
        int format = 0;
        unsigned long count = 0;
        std::unique_ptr<unsigned char, XFreeDeleter> data;
    };

    PropertyValue Read(Window window, Atom property, Atom type, long maxLongs) const
    {
        PropertyValue value;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        // Reads from offset 0 without deleting the property; maxLongs caps the length in 32-bit
        // units, and a failed read returns a value whose type is None.
        if (XGetWindowProperty(m_display, window, property, 0, maxLongs, False, type, &value.type, &value.format,
                               &value.count, &remaining, &data) != Success)
            return PropertyValue();
        value.data.reset(data);
        return value;
    }

    // A text property; nullopt when the window does not have it.
    std::optional<std::string> Text(Window window, Atom property, Atom type) const
    {
        // A title of more than 1 KiB is not the one looked for: its start is enough.
        constexpr long TITLE_LONGS = 256;
        const PropertyValue value = Read(window, property, type, TITLE_LONGS);
        // Text stored in 16- or 32-bit format is treated like an absent property.
        if (value.type == None || value.format != 8 || !value.data)
            return std::nullopt;
        return std::string(reinterpret_cast<const char*>(value.data.get()), value.count);
    }

    std::optional<std::string> Title(Window window) const
    {
        // _NET_WM_NAME is only accepted as UTF8_STRING; WM_NAME is accepted in any type, such as
        // STRING.
        if (std::optional<std::string> name = Text(window, m_atomNetWmName, m_atomUtf8))
            return name;
        return Text(window, XA_WM_NAME, AnyPropertyType);
    }

    // The process id the window carries, or 0.
    unsigned long Pid(Window window) const
    {
        const PropertyValue value = Read(window, m_atomNetWmPid, XA_CARDINAL, 1);
        // Anything but exactly one 32-bit CARDINAL gives 0, the same as no property.
        if (value.type != XA_CARDINAL || value.format != 32 || value.count != 1 || !value.data)
            return 0;
        return *reinterpret_cast<const unsigned long*>(value.data.get()); // format 32 comes as longs
    }

    Display* m_display;
    Atom m_atomNetWmName;
    Atom m_atomNetWmPid;
    Atom m_atomUtf8;
};
} // namespace

namespace TopLevelWindows
{
std::vector<WindowInfo> List()
{
    std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
    if (!display)
        return {};
    // Xlib's error handler is process-wide, so it is replaced only for the walk and restored after
    // the sync below.
    XErrorHandler previous = XSetErrorHandler(IgnoreXError);
    std::vector<WindowInfo> windows = WindowLister(display.get()).List();
    XSync(display.get(), False); // errors of this search arrive before the handler goes back
    XSetErrorHandler(previous);
    return windows;
}

bool AnotherProcessHas(const std::string& title)
{
    // A window with no _NET_WM_PID has pid 0 and so counts as another process's window.
    const unsigned long ownPid = static_cast<unsigned long>(getpid());
    for (const WindowInfo& window : List())
        if (window.title == title && window.pid != ownPid)
            return true;
    return false;
}
} // namespace TopLevelWindows
