#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Desktop
{
/// A display with no screen, of 1280 x 960, on a number that the server picks, so that several can run at once. The
/// game's windows go to it while it lives. Its own connection watches what the window system does with them.
class XServer
{
public:
    /// Throws std::runtime_error when the server does not start.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// The screen saver comes on after that many seconds with no input.
    void SetScreenSaverTimeout(int seconds);
    bool IsScreenSaverOn();

    /// All of these act on the top-level window of that title, and fail the test when there is none.

    /// As a window manager would.
    void ResizeWindow(const std::string& title, int width, int height);
    /// The colour that shows at that place in the window, as 0xRRGGBB.
    std::uint32_t ColourAt(const std::string& title, int x, int y);
    /// Lays a window of another colour over it for a moment, as a menu or a dragged window might.
    void CoverWindow(const std::string& title);

    struct Icon
    {
        int width = 0;
        int height = 0;
        /// As 0xAARRGGBB, in rows from the top.
        std::vector<std::uint32_t> pixels;
    };
    /// The size that the window asks a window manager not to make it smaller than; 0 by 0 when it asks nothing.
    std::pair<int, int> GetLeastSize(const std::string& title);
    /// The largest of the icons that the window offers the desktop.
    Icon GetIcon(const std::string& title);

private:
    void Start();
    void Stop();
    unsigned long FindWindow(const std::string& title);

    pid_t _server = -1;
    void* _display = nullptr;
    std::vector<std::pair<std::string, std::string>> _environment;
};
} // namespace Desktop
