// Times a program from its start to what its paints put on the screen: starts the
// program and watches screen pixels until each has the colour it waits for.
// Usage: first-paint-probe X,Y,RRGGBB [X,Y,RRGGBB...] -- program [arguments...]
// Prints, for each pixel in order, the milliseconds until it first had its colour, on one
// line; exit status 1 when a colour did not come within 20 s. The program is ended by
// its process id afterwards.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr auto POLL_INTERVAL = std::chrono::microseconds(500);
constexpr auto GIVE_UP_AFTER = std::chrono::seconds(20);

struct WatchedPixel
{
    int x = 0;
    int y = 0;
    unsigned long colour = 0;
    double shownAfterMs = -1; // not yet
};

bool ParsePixel(const char* text, WatchedPixel& pixel)
{
    unsigned int colour = 0;
    if (std::sscanf(text, "%d,%d,%x", &pixel.x, &pixel.y, &colour) != 3)
        return false;
    pixel.colour = colour;
    return true;
}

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
    std::vector<WatchedPixel> pixels;
    int arg = 1;
    for (; arg < argc && std::strcmp(argv[arg], "--") != 0; ++arg)
    {
        WatchedPixel pixel;
        if (!ParsePixel(argv[arg], pixel))
            break;
        pixels.push_back(pixel);
    }
    if (pixels.empty() || arg + 1 >= argc || std::strcmp(argv[arg], "--") != 0)
    {
        std::fprintf(stderr, "usage: %s X,Y,RRGGBB [X,Y,RRGGBB...] -- program [arguments...]\n", argv[0]);
        return 2;
    }
    char** program = argv + arg + 1;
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
        execvp(program[0], program);
        _exit(127);
    }
    size_t shown = 0;
    while (shown < pixels.size() && std::chrono::steady_clock::now() - start < GIVE_UP_AFTER)
    {
        const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (WatchedPixel& pixel : pixels)
        {
            if (pixel.shownAfterMs < 0 && PixelAt(display, pixel.x, pixel.y) == pixel.colour)
            {
                pixel.shownAfterMs = elapsed;
                ++shown;
            }
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (shown < pixels.size())
        return 1;
    for (size_t i = 0; i < pixels.size(); ++i)
        std::printf(i == 0 ? "%.1f" : " %.1f", pixels[i].shownAfterMs);
    std::printf("\n");
    return 0;
}
