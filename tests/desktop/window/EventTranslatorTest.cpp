/*
 * Feeds hand-made SDL events to the translator and checks what the game's input and runtime make
 * of them. Send translates one event and then steps the app, and a pointer router set by the
 * fixture writes each pointer event down as text. The tests compare that list with the full list
 * expected, so an event that should be ignored fails a test if it gets through.
 */
#include "desktop/window/EventTranslator.h"

#include "engine/Runtime.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Desktop
{
namespace
{
using testing::ElementsAre;

/// Writes down all that reaches the game from a window with two pixels to the point.
class EventTranslatorTest : public testing::Test
{
protected:
    EventTranslatorTest()
    {
        // The first size is in points and the second in pixels, so a mouse at 10, 20 reaches the
        // game as 20, 40.
        translator.SetWindowSize({100, 200}, {200, 400});
        app.GetRuntime().input.SetPointerRouter([this](const PointerEvent& event) {
            // The kind of the event is the index, so these names must stay in the order of its
            // enumerators.
            constexpr const char* KINDS[] = {"down", "move", "up", "cancel", "wheel"};
            pointer.push_back(
                fmt::format("{} {} {}", KINDS[static_cast<int>(event.kind)], event.position.x, event.position.y));
        });
    }

    void Send(std::initializer_list<SDL_Event> events)
    {
        for (const SDL_Event& event : events)
        {
            // Each event gets a frame of its own, which lets the key test tell the frame of the
            // press from the one after it.
            translator.Translate(event);
            app.Step();
        }
    }

    static SDL_Event Click(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0)
    {
        return {.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y}};
    }
    static SDL_Event Motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
    static SDL_Event Wheel() { return {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}}; }
    // SDL gives a finger's place as a fraction of the window: 0.25 in both directions is 50, 100
    // in pixels here.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float at)
    {
        return {.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = at, .y = at, .windowID = 1}};
    }
    static SDL_Event Notice(Uint8 notice) { return {.window = {.type = SDL_WINDOWEVENT, .event = notice}}; }

    TestApp app;
    EventTranslator translator{app.GetRuntime()};
    std::vector<std::string> pointer;
};

TEST_F(EventTranslatorTest, TheLeftButtonIsAFingerInPixelsAlsoOutsideTheWindow)
{
    // Motion without a press is not passed on, but it sets the place that the wheel event reports.
    // While the left button is down, the right button and the second wheel event are dropped, and
    // the drag goes on past the window's edge to -10.
    Send({Motion(1, 2), Wheel(), Click(SDL_MOUSEBUTTONDOWN, 10, 20), Click(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_RIGHT),
          Wheel(), Motion(-5, 20), Click(SDL_MOUSEBUTTONUP, -5, 20), Motion(7, 7)});

    EXPECT_THAT(pointer, ElementsAre("wheel 2 4", "down 20 40", "move -10 40", "up -10 40"));
}

TEST_F(EventTranslatorTest, OnlyTheFirstFingerCounts)
{
    // SDL marks the mouse events that it makes up from touches with SDL_TOUCH_MOUSEID; taking them
    // too would count a touch twice. Finger 8 and the mouse are ignored while finger 7 is down.
    // Once that has lifted, finger 9 may start a new press.
    Send({Click(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERDOWN, 7, 0.25f),
          Finger(SDL_FINGERDOWN, 8, 1), Finger(SDL_FINGERMOTION, 8, 1), Finger(SDL_FINGERUP, 8, 1), Motion(1, 1),
          Finger(SDL_FINGERMOTION, 7, 0.5f), Finger(SDL_FINGERUP, 7, 0.5f), Finger(SDL_FINGERDOWN, 9, 0)});

    EXPECT_THAT(pointer, ElementsAre("down 50 100", "move 100 200", "up 100 200", "down 0 0"));
}

TEST_F(EventTranslatorTest, LosingTheFocusEndsAPressWhoseReleaseNeverComes)
{
    // The cancel comes at the last known place. The mouse press at the end shows that the
    // translator no longer waits for finger 7.
    Send({Finger(SDL_FINGERDOWN, 7, 0.5f), Notice(SDL_WINDOWEVENT_FOCUS_LOST), Notice(SDL_WINDOWEVENT_FOCUS_GAINED),
          Click(SDL_MOUSEBUTTONDOWN, 1, 1)});

    EXPECT_THAT(pointer, ElementsAre("down 100 200", "cancel 100 200", "down 2 2"));
    EXPECT_TRUE(app.GetRuntime().HasFocus());
}

TEST_F(EventTranslatorTest, MinimisingPausesAndClosingQuits)
{
    Send({Notice(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(app.GetRuntime().IsPaused());
    Send({Notice(SDL_WINDOWEVENT_RESTORED), {.type = SDL_QUIT}});
    EXPECT_FALSE(app.GetRuntime().IsPaused());
    EXPECT_TRUE(app.GetRuntime().IsQuitRequested());
}

TEST_F(EventTranslatorTest, KeysCountOnceHoweverLongTheyAreHeld)
{
    // The last row stands for a Cyrillic layout: its symbol is no Latin letter, so the position of
    // the key decides.
    const std::pair<SDL_Keysym, Key> cases[] = {{{.sym = SDLK_ESCAPE}, Key::Escape},
                                                {{.sym = SDLK_RETURN}, Key::Return},
                                                {{.sym = SDLK_KP_ENTER}, Key::Return},
                                                {{.sym = SDLK_l}, Key::L},
                                                {{.scancode = SDL_SCANCODE_L, .sym = U'д'}, Key::L}};
    for (const auto& [pressed, key] : cases)
    {
        // No release is sent between the rows, so the keypad's Enter counts although Return was
        // never let go.
        Send({{.key = {.type = SDL_KEYDOWN, .keysym = pressed}}});
        EXPECT_TRUE(Input::KeyDown(key)) << pressed.sym;
        Send({{.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = pressed}}});
        EXPECT_FALSE(Input::KeyDown(key)) << pressed.sym;
    }
}
} // namespace
} // namespace Desktop
