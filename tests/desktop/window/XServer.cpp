/*
 * Starts a virtual X server as a child process and lets a test look at the game's windows from
 * outside. Start forks the server, learns its display number through a pipe, points the
 * environment at it and opens a connection; Stop puts the environment back, closes the connection
 * and ends the server. The other methods use that connection, which is separate from the game's
 * own, and find a window by its title. Those that change something end with XSync, so the server
 * has carried the request out when they return.
 */
#include "XServer.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Xlib's macros (None, Bool, Status) would clash with the test framework's names: they stay in this file.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/scrnsaver.h>

namespace Desktop
{
namespace
{
::Display* AsDisplay(void* display)
{
    return static_cast<::Display*>(display);
}
} // namespace

XServer::XServer()
{
    try
    {
        Start();
    }
    catch (...)
    {
        // A constructor that throws gets no destructor call, so a start that failed halfway is
        // undone here. Stop copes with the parts that were never set up.
        Stop();
        throw;
    }
}

XServer::~XServer()
{
    Stop();
}

void XServer::Start()
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        throw std::runtime_error("cannot make a pipe");
    // If the fork fails, the parent goes on with -1, reads nothing from the pipe and throws below.
    _server = fork();
    if (_server == 0)
    {
        close(pipe[0]);
        const std::string fd = std::to_string(pipe[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x960x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only if the server could not be executed. Unlike exit, this skips the handlers
        // and buffers that the child copied from the test process.
        _exit(127);
    }
    // The parent must give up its writing end, or the read below would never see the end of the
    // pipe if the server died, and would hang.
    close(pipe[1]);

    std::string number;
    char digit = 0;
    // The server writes its number and a line break once it is ready, so this also waits for it to
    // start.
    while (read(pipe[0], &digit, 1) == 1 && digit != '\n')
        number += digit;
    close(pipe[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start");

    const std::string name = ":" + number;
    // With a session bus, SDL would ask the desktop's screen saver in place of this server's.
    for (const auto& [variable, value] :
         {std::pair{"DISPLAY", name}, {"SDL_VIDEODRIVER", "x11"}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/none"}})
    {
        const char* old = std::getenv(variable);
        // The old value is copied before setenv may overwrite it. A variable that was not set is
        // kept as an empty string, which Stop takes as a sign to unset it.
        _environment.emplace_back(variable, old ? old : "");
        setenv(variable, value.c_str(), 1);
    }
    _display = XOpenDisplay(name.c_str());
    if (!_display)
        throw std::runtime_error("cannot connect to " + name);
}

void XServer::Stop()
{
    for (const auto& [variable, value] : _environment)
        if (value.empty())
            unsetenv(variable.c_str());
        else
            setenv(variable.c_str(), value.c_str(), 1);
    if (_display)
        XCloseDisplay(AsDisplay(_display));
    // Zero or less means that no child was started; kill with -1 would signal every process it may
    // reach.
    if (_server > 0)
    {
        kill(_server, SIGTERM);
        // Collects the child, so that no zombie is left and the server is gone when Stop returns.
        waitpid(_server, nullptr, 0);
    }
}

void XServer::SetScreenSaverTimeout(int seconds)
{
    XSetScreenSaver(AsDisplay(_display), seconds, 0, DefaultBlanking, DefaultExposures);
    XSync(AsDisplay(_display), False);
}

bool XServer::IsScreenSaverOn()
{
    ::Display* display = AsDisplay(_display);
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    // If the server lacks the screen saver extension, the query fails and the saver counts as off.
    const bool on = XScreenSaverQueryInfo(display, DefaultRootWindow(display), info) && info->state == ScreenSaverOn;
    XFree(info);
    return on;
}

// Searches only the direct children of the root, which is where windows sit when no window manager
// puts frames round them. With no match it fails the test and returns 0, so callers must check for
// that.
unsigned long XServer::FindWindow(const std::string& title)
{
    ::Display* display = AsDisplay(_display);
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    ::Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        for (unsigned int i = 0; i < count && !found; ++i)
        {
            char* name = nullptr;
            if (XFetchName(display, children[i], &name) && name)
            {
                if (title == name)
                    found = children[i];
                XFree(name);
            }
        }
    if (children)
        XFree(children);
    if (!found)
        ADD_FAILURE() << "there is no window called " << title;
    return found;
}

void XServer::ResizeWindow(const std::string& title, int width, int height)
{
    if (const ::Window window = FindWindow(title))
    {
        XResizeWindow(AsDisplay(_display), window, width, height);
        // This waits for the server, not for the game, which learns of its new size later through
        // an event.
        XSync(AsDisplay(_display), False);
    }
}

std::uint32_t XServer::ColourAt(const std::string& title, int x, int y)
{
    const ::Window window = FindWindow(title);
    if (!window)
        return 0;
    // The point must lie inside a visible window: otherwise the server answers with an error, and
    // Xlib's default handler for those ends the process.
    XImage* image = XGetImage(AsDisplay(_display), window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
    {
        ADD_FAILURE() << "cannot read the window at " << x << ", " << y;
        return 0;
    }
    const std::uint32_t colour = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return colour;
}

void XServer::CoverWindow(const std::string& title)
{
    ::Display* display = AsDisplay(_display);
    const ::Window window = FindWindow(title);
    XWindowAttributes place{};
    if (!window || !XGetWindowAttributes(display, window, &place))
        return;
    XSetWindowAttributes look{};
    // The cover's colour is one that a leftover of it would give away.
    look.background_pixel = 0xFF00FF;
    look.override_redirect = True;
    const ::Window cover =
        XCreateWindow(display, DefaultRootWindow(display), place.x, place.y, place.width, place.height, 0,
                      CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWOverrideRedirect, &look);
    XMapRaised(display, cover);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Taking the cover away exposes the window beneath, which tells its owner to draw again.
    XDestroyWindow(display, cover);
    XSync(display, False);
}

std::pair<int, int> XServer::GetLeastSize(const std::string& title)
{
    XSizeHints hints{};
    long given = 0;
    const ::Window window = FindWindow(title);
    // The least size means something only if the flag says that the window set it.
    if (!window || !XGetWMNormalHints(AsDisplay(_display), window, &hints, &given) || !(hints.flags & PMinSize))
        return {0, 0};
    return {hints.min_width, hints.min_height};
}

XServer::Icon XServer::GetIcon(const std::string& title)
{
    ::Display* display = AsDisplay(_display);
    const ::Window window = FindWindow(title);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    Icon largest;
    // The property is a row of icons, each a width, a height and then its pixels. A window without
    // it gives a count of zero, and the result stays empty.
    if (!window || XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0, LONG_MAX, False,
                                      XA_CARDINAL, &type, &format, &count, &left, &data) != Success)
        return largest;
    // Xlib hands a property of 32-bit items over as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long at = 0; at + 2 <= count;)
    {
        const auto width = static_cast<int>(items[at]);
        const auto height = static_cast<int>(items[at + 1]);
        // For a 2 x 2 icon at the start, the end is 0 + 2 + 4 = 6, where the next one begins. An
        // icon that claims more items than there are ends the loop.
        const unsigned long end = at + 2 + static_cast<unsigned long>(width) * height;
        if (end > count)
            break;
        if (width > largest.width)
            largest = {width, height, std::vector<std::uint32_t>(items + at + 2, items + end)};
        at = end;
    }
    if (data)
        XFree(data);
    return largest;
}
} // namespace Desktop
