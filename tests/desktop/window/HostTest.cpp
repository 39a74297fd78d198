/*
 * Checks that the size and display figures given to the host reach the game through its device
 * service.
 */
#include "desktop/Host.h"

#include "../services/Sandbox.h"
#include "support/FakePlatform.h"

namespace Desktop
{
namespace
{
using HostTest = Sandbox;

TEST_F(HostTest, TheGameReadsTheWholeSurfaceAsSafeAndTheDisplaysFigures)
{
    Fake::Textures textures;
    Host host({.dataFolder = folder / "data", .headless = true, .clock = clock}, textures, {{"Empty", {}}}, 1);

    // The four numbers all differ, so a mix-up between any two would show. The safe area must
    // start at 0, 0 and span the whole 900 x 600.
    host.SetScreen(900, 600, 144, 96);

    const Platform::Screen screen = host.GetServices().Get().device.GetScreen();
    EXPECT_EQ(std::pair(screen.width, screen.height), std::pair(900, 600));
    EXPECT_EQ(screen.safeArea, (Platform::ScreenArea{0, 0, 900, 600}));
    EXPECT_EQ(screen.refreshRate, 144);
    EXPECT_EQ(screen.dotsPerInch, 96);
}
} // namespace
} // namespace Desktop
