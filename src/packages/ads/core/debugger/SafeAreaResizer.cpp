/*
 * Turns the safe area from pixels into anchors, and leaves the object alone while the area stays
 * the same.
 */
#include "packages/ads/core/debugger/SafeAreaResizer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

namespace Fennrook
{
void SafeAreaResizer::Refresh()
{
    const Platform::Screen screen = Services().device.GetScreen();
    if (screen.safeArea == LastSafeArea)
        return;

    LastSafeArea = screen.safeArea;
    const Vec2 pixels{screen.width, screen.height};
    const Vec2 corner{LastSafeArea.x, LastSafeArea.y};
    const Vec2 size{LastSafeArea.width, LastSafeArea.height};
    // Anchors are fractions of the screen: on 1000 by 2000 pixels, an area at (0, 100) sized 1000
    // by 1800 gives (0, 0.05) and (1, 0.95).
    Object().SetAnchors({corner / pixels, (corner + size) / pixels});
}
} // namespace Fennrook
