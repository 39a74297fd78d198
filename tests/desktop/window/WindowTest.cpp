/*
 * Plays scenes in a real SDL window on a private X server and checks what only shows there, such
 * as resizing, repainting, frame rates, the icon and the screen saver. Each test hands Play a
 * scene with a Script, whose steps run inside the frame loop, push SDL events or act on the
 * server, and note what they see in variables of the test. The script's end quits the application
 * and lets Play return, so the expectations come after it. Steps share the loop's thread: one that
 * blocks holds up the game as well.
 */
#include "XServer.h"
#include "desktop/window/FrameLoop.h"

#include "../services/Sandbox.h"
#include "desktop/services/SqliteSettings.h"
#include "engine/Application.h"
#include "ui/Button.h"

#include <SDL_events.h>
#include <SDL_timer.h>

namespace Desktop
{
namespace
{
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Takes its steps one after the other in the frames of the real loop, each a while after the last, and quits after
/// the last one. It gives up after a while of waiting for a step whose condition never comes true.
class Script final : public Component
{
public:
    struct Step
    {
        // The least time since the step before; for the first step, since the script was made. It
        // must stay under the ten seconds after which the script gives up.
        Clock::duration after;
        std::function<void()> act;
        // Asked in each frame once the delay has passed, until it is true.
        std::function<bool()> ready = [] { return true; };
    };

    explicit Script(std::vector<Step> steps) : _steps(std::move(steps)) {}

private:
    void Update() override
    {
        const Clock::time_point now = Clock::now();
        // The update after the last step also ends up here and quits. If steps are left, the time
        // limit has struck, and the test fails instead of hanging.
        if (_next == _steps.size() || now - _last > 10s)
        {
            if (_next < _steps.size())
                ADD_FAILURE() << "step " << _next << " was never ready";
            Application::Quit();
            return;
        }
        const Step& step = _steps[_next];
        if (now - _last < step.after || !step.ready())
            return;
        step.act();
        // This is the time from before the act, so what the act itself took counts towards the
        // next step's delay.
        _last = now;
        ++_next;
    }

    std::vector<Step> _steps;
    std::size_t _next = 0;
    Clock::time_point _last = Clock::now();
};

// Counts its updates and measures how long the game takes to reach the frame after a mark. A test
// may set the count back to zero to count over a stretch of time.
class FrameCounter final : public Component
{
public:
    int frames = 0;
    /// How long after each mark the next frame came.
    std::vector<Clock::duration> sinceMarks;

    void Mark() { _mark = {Runtime::Current().time.frame, Clock::now()}; }

private:
    void Update() override
    {
        ++frames;
        // The mark is set in the middle of a frame, and this update may still run in that same
        // frame. Only a higher frame number shows that the loop has gone round.
        if (_mark && Runtime::Current().time.frame > _mark->first)
        {
            sinceMarks.push_back(Clock::now() - _mark->second);
            _mark.reset();
        }
    }

    std::optional<std::pair<std::uint64_t, Clock::time_point>> _mark;
};

/// The game in its real window on a display of its own.
class WindowTest : public Sandbox
{
protected:
    /// Runs the scene in the window until its script ends.
    void Play(const std::function<void(GameObject&)>& scene)
    {
        // The host draws through the window's renderer, so the window is made first and goes last.
        Window window("Lettergrid");
        Host host({.dataFolder = folder / "data", .headless = true, .clock = clock}, window.GetRenderer(),
                  {{"Scene", scene}}, 1);
        FrameLoop(window, host).Run();
    }

    static void Push(SDL_Event event)
    {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
    }

    static void Notice(Uint8 notice) { Push({.window = {.type = SDL_WINDOWEVENT, .windowID = 1, .event = notice}}); }

    // As a member it starts before the test's body, so its environment variables are in place when
    // Play makes the window, and it stops after that window is gone.
    XServer display;
};

TEST_F(WindowTest, AResizedWindowIsMeasuredLaidOutAndTappedAtItsNewSize)
{
    std::string tap;
    std::vector<std::string> pressed;
    Platform::Screen screen;
    Play([&](GameObject& root) {
        // The top right quarter of the screen, whatever its shape.
        GameObject& corner = root.AddChild("Corner").Place({{0.75f, 0.75f}, {1, 1}}, Vec2{0}, Vec2{0});
        corner.Add<Image>().SetRaycastTarget(true);
        Button& button = corner.Add<Button>();
        // The name of the press under way is noted, so the list tells which kind of input clicked
        // and a press that clicked twice would show.
        button.onClick.Add(&button, [&] { pressed.push_back(tap); });

        // Its centre is at x 787.5 and y 75 in a window of 900 x 600, and outside one of the first size.
        const auto press = [&](std::string kind, SDL_Event down, SDL_Event up) {
            // The step outlives this helper, so it keeps copies of the name and the events; only
            // tap is shared with the test. Press and release come at least 50 ms apart.
            return std::vector<Script::Step>{{50ms, [=, &tap] { tap = kind, Push(down); }}, {50ms, [=] { Push(up); }}};
        };
        const auto click = [&](Uint32 type) {
            return SDL_Event{.button = {.type = type, .windowID = 1, .button = SDL_BUTTON_LEFT, .x = 787, .y = 75}};
        };
        // The fractions mean the same spot as the click: 0.875 of 900 is 787.5 and 0.125 of 600 is
        // 75.
        const auto touch = [&](Uint32 type) {
            return SDL_Event{
                .tfinger = {.type = type, .touchId = 1, .fingerId = 1, .x = 0.875f, .y = 0.125f, .windowID = 1}};
        };

        std::vector<Script::Step> steps{
            {100ms,
             [&] {
                 // The old size is kept for the next step, which waits until the game reports
                 // another width and then notes the new size. If the resize never arrives, the
                 // script's time limit fails the test.
                 screen = Services().device.GetScreen();
                 display.ResizeWindow("Lettergrid", 900, 600);
             }},
            {0s, [&] { screen = Services().device.GetScreen(); },
             [&] { return Services().device.GetScreen().width != screen.width; }},
        };
        for (auto&& part : {press("click", click(SDL_MOUSEBUTTONDOWN), click(SDL_MOUSEBUTTONUP)),
                            press("touch", touch(SDL_FINGERDOWN), touch(SDL_FINGERUP))})
            steps.insert(steps.end(), part.begin(), part.end());
        // An empty last step gives the final release time to be handled before the script quits.
        steps.push_back({100ms, [] {}});
        root.AddChild("Script").Add<Script>(std::move(steps));
    });

    EXPECT_EQ(std::pair(screen.width, screen.height), std::pair(900, 600));
    EXPECT_EQ(screen.safeArea, (Platform::ScreenArea{0, 0, 900, 600}));
    EXPECT_THAT(pressed, testing::ElementsAre("click", "touch"));
}

TEST_F(WindowTest, APictureThatWasCoveredIsDrawnAgainThoughNothingInTheGameChanged)
{
    std::vector<std::uint32_t> seen;
    Play([&](GameObject& root) {
        // Both colours of the fill are the same, so the point looked at reads 0xFFB53F wherever it
        // lies on the paper.
        const Color orange = Color::Hex(0xFFB53F);
        root.AddChild("Paper").Fill().Add<Image>(Box{.fill = {orange, orange}});
        const auto look = [&] { seen.push_back(display.ColourAt("Lettergrid", 200, 300)); };
        // The first look shows that the picture was there before it was covered. Without it, the
        // second could not tell a lost picture from one never drawn.
        root.AddChild("Script").Add<Script>(std::vector<Script::Step>{
            {500ms, look},
            {0s, [&] { display.CoverWindow("Lettergrid"); }},
            {500ms, look},
        });
    });

    EXPECT_THAT(seen, testing::ElementsAre(0xFFB53F, 0xFFB53F));
}

TEST_F(WindowTest, AMinimisedGameIsSavedAndTakesFewFramesASecond)
{
    int saved = 0;
    int minimised = 0;
    int shown = 0;
    Play([&](GameObject& root) {
        FrameCounter& counter = root.AddChild("Counter").Add<FrameCounter>();
        const auto minimise = [&] {
            // Save is not called after this change, so the value can only reach the file if
            // minimising saves it.
            Services().settings.SetInt("Language", 34);
            Notice(SDL_WINDOWEVENT_MINIMIZED);
            counter.frames = 0;
        };
        const auto restore = [&] {
            minimised = counter.frames;
            // A second connection to the database reads what is really in the file. It does so
            // before the restore and before the game shuts down, either of which might save too.
            saved = SqliteSettings(folder / "data/player.db").GetInt("Language");
            Notice(SDL_WINDOWEVENT_RESTORED);
            counter.frames = 0;
        };
        root.AddChild("Script").Add<Script>(std::vector<Script::Step>{
            {100ms, minimise},
            {1s, restore},
            {1s, [&] { shown = counter.frames; }},
        });
    });

    EXPECT_EQ(saved, 34);
    // Ten frames a second, where a still picture on show has sixty.
    EXPECT_LE(minimised, 12);
    // The bound lies above the 12 frames allowed while minimised, so one steady rate cannot meet
    // both, and far enough below sixty for a slow machine.
    EXPECT_GE(shown, 15);
}

TEST_F(WindowTest, InputWakesAStillGameAtOnce)
{
    std::vector<Clock::duration> waits;
    Play([&](GameObject& root) {
        FrameCounter& counter = root.AddChild("Counter").Add<FrameCounter>();
        const auto press = [&] {
            Push({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_L, .sym = SDLK_l}}});
            counter.Mark();
        };
        // Long still, the game takes twenty frames a second.
        std::vector<Script::Step> steps{{2s, press}};
        // With the press after two seconds these make five, each after the game has been still for
        // 300 ms.
        for (int i = 0; i < 4; ++i)
            steps.push_back({300ms, press});
        steps.push_back({100ms, [&] { waits = counter.sinceMarks; }});
        root.AddChild("Script").Add<Script>(std::move(steps));
    });

    ASSERT_EQ(waits.size(), 5u);
    std::ranges::sort(waits);
    // This is the median of five waits, so two slow frames do no harm. At twenty frames a second a
    // frame lasts 50 ms, so a wait under 20 ms means that the input cut the pause short.
    EXPECT_LT(waits[2], 20ms);
}

TEST_F(WindowTest, TheWindowOffersTheDesktopItsLeastSizeAndTheLogoAsItsIconNoWiderThanNeededAndWithClearEdges)
{
    std::pair<int, int> leastSize;
    XServer::Icon icon;
    Play([&](GameObject& root) {
        const auto look = [&] {
            leastSize = display.GetLeastSize("Lettergrid");
            icon = display.GetIcon("Lettergrid");
        };
        root.AddChild("Script").Add<Script>(std::vector<Script::Step>{{100ms, look}});
    });

    EXPECT_EQ(leastSize, std::pair(216, 384));
    // The logo is drawn at 512 pixels, on a blue rounded square.
    ASSERT_EQ(std::pair(icon.width, icon.height), std::pair(256, 256));
    int edges = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
        {
            // The colour of a pixel that the corner's curve crosses is the blue of the square, however little of it
            // the curve leaves; below a tenth, rounding would hide it.
            const std::uint32_t pixel = icon.pixels[y * icon.width + x];
            // The pixel is ARGB: the top byte is its opacity and the lowest its blue. Fully clear
            // and fully solid pixels are not on the edge and are skipped.
            if (const std::uint32_t alpha = pixel >> 24; alpha > 25 && alpha < 255)
            {
                ++edges;
                EXPECT_GE(pixel & 0xFF, 0xD8u) << fmt::format("{:08X} at {}, {}", pixel, x, y);
            }
        }
    // Without enough edge pixels the loop above would have checked little or nothing and passed
    // all the same.
    EXPECT_GT(edges, 10);
}

TEST_F(WindowTest, TheScreenSaverIsHeldOffWhileTheGameKeepsTheScreenAwakeAndIsNotMinimised)
{
    // After one idle second the saver may start, so the two seconds before each look are long
    // enough for it to show.
    display.SetScreenSaverTimeout(1);
    std::vector<std::string> seen;
    Play([&](GameObject& root) {
        const auto look = [&](const char* moment) {
            seen.push_back(fmt::format("{}: {}", moment, display.IsScreenSaverOn() ? "on" : "off"));
        };
        const auto keepAwake = [](bool awake) { Services().device.SetNeverSleep(awake); };
        // Each step looks first and then makes the next change, so a label describes the state
        // that the step before left behind.
        root.AddChild("Script").Add<Script>(std::vector<Script::Step>{
            {2s, [=] { look("not asked"), keepAwake(true); }},
            {2s, [=] { look("asked"), keepAwake(false); }},
            {2s, [=] { look("let go"), keepAwake(true), Notice(SDL_WINDOWEVENT_MINIMIZED); }},
            {2s, [=] { look("asked while minimised"), Notice(SDL_WINDOWEVENT_RESTORED); }},
            {2s, [=] { look("asked and restored"); }},
        });
    });

    EXPECT_THAT(seen, testing::ElementsAre("not asked: on", "asked: off", "let go: on", "asked while minimised: on",
                                           "asked and restored: off"));
}
} // namespace
} // namespace Desktop
