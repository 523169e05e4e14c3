// Times a program from its start to its first paint, as the screen shows it: starts the
// program and watches one screen pixel until it has the colour the first paint gives it.
// Usage: first-paint-probe X Y RRGGBB program [arguments...]
// Prints the milliseconds; exit status 1 when the colour did not come within 20 s. The
// program is ended by its process id afterwards.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
constexpr auto POLL_INTERVAL = std::chrono::milliseconds(1);
constexpr auto GIVE_UP_AFTER = std::chrono::seconds(20);

unsigned long PixelAt(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return ~0UL;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
    {
        std::fprintf(stderr, "usage: %s X Y RRGGBB program [arguments...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned long wanted = std::stoul(argv[3], nullptr, 16);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0)
    {
        execvp(argv[4], argv + 4);
        _exit(127);
    }
    bool painted = false;
    while (std::chrono::steady_clock::now() - start < GIVE_UP_AFTER)
    {
        if (PixelAt(display, x, y) == wanted)
        {
            painted = true;
            break;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (!painted)
        return 1;
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(elapsed).count());
    return 0;
}
