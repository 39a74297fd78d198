/*
 * Runs the real window and frame loop on SDL's offscreen driver and checks that a render device
 * reset replaces the textures. The scene drives itself: one cue notes the living textures and
 * pushes the reset event, a later one quits and so lets Run return. A wrapper round the window's
 * renderer records which textures are alive.
 */
#include "desktop/window/FrameLoop.h"

#include "../services/Sandbox.h"
#include "engine/Application.h"
#include "ui/Image.h"

#include <SDL_events.h>

#include <set>

namespace Desktop
{
namespace
{
/// The window's textures, with a record of those that are alive.
class WatchedTextures final : public Platform::Textures
{
public:
    explicit WatchedTextures(Platform::Textures& textures) : _textures(textures) {}

    Platform::TextureId Create(int width, int height) override
    {
        // The insertion gives back the place of the id in the set, from which it is returned.
        return *live.insert(_textures.Create(width, height)).first;
    }
    void Upload(Platform::TextureId texture, int x, int y, const Platform::Bitmap& bitmap) override
    {
        _textures.Upload(texture, x, y, bitmap);
    }
    void Release(Platform::TextureId texture) override
    {
        live.erase(texture);
        _textures.Release(texture);
    }

    std::set<Platform::TextureId> live;

private:
    Platform::Textures& _textures;
};

/// Does its part in the frame of that number, counted from the first.
class Cue final : public Component
{
public:
    Cue(int frame, std::function<void()> act) : _frame(frame), _act(std::move(act)) {}

private:
    void Update() override
    {
        // The count goes on below zero after the act, so a cue acts once: Cue(3) acts in its third
        // update.
        if (--_frame == 0)
            _act();
    }

    int _frame;
    std::function<void()> _act;
};

using FrameLoopTest = Sandbox;

TEST_F(FrameLoopTest, ARenderDeviceResetMakesTheTexturesAgain)
{
    // Any display will do, and none is needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window window("Lettergrid");
    WatchedTextures textures(window.GetRenderer());
    std::set<Platform::TextureId> lost;
    const auto scene = [&](GameObject& root) {
        root.AddChild("Card").Place(Anchor::Centre, Vec2{0}, Vec2{400}).Add<Image>(Box{.radius = 40});
        // By the third frame the card has been drawn, so there are textures to lose. The quit in
        // frame 8 leaves the loop frames in which to take the event and draw again.
        root.AddChild("Reset").Add<Cue>(3, [&] {
            lost = textures.live;
            SDL_Event reset{.type = SDL_RENDER_DEVICE_RESET};
            SDL_PushEvent(&reset);
        });
        root.AddChild("Quit").Add<Cue>(8, [] { Application::Quit(); });
    };
    Host host({.dataFolder = folder / "data", .headless = true, .clock = clock}, textures, {{"Card", scene}}, 1);

    FrameLoop(window, host).Run();

    ASSERT_FALSE(lost.empty());
    // The host is still alive here, so the textures it made after the reset have not been released
    // yet.
    EXPECT_FALSE(textures.live.empty());
    for (const Platform::TextureId texture : lost)
        EXPECT_FALSE(textures.live.contains(texture)) << texture;
}
} // namespace
} // namespace Desktop
