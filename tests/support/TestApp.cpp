/*
 * Drives the real engine and stage over the fake world, one frame at a time. Step moves the clock,
 * runs the queued answers and then steps the runtime, and the input methods push an event and take
 * one such frame. The log sink lives as long as the TestApp and turns a logged exception into a
 * test failure. Launch and Quit bracket each run of the game, so Relaunch can replace the run and
 * keep the world.
 */
#include "support/TestApp.h"

#include "engine/Guard.h"
#include "engine/Runtime.h"
#include "ui/Stage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double FRAMES_PER_SECOND = 60;

// Depth first, a parent before its children. An inactive object is skipped with all that is under
// it, and `parent` itself is not tested.
GameObject* FindActive(const GameObject& parent, const std::function<bool(const GameObject&)>& matches)
{
    for (const auto& child : parent.Children())
        if (child->IsActive())
            if (GameObject* found = matches(*child) ? child.get() : FindActive(*child, matches))
                return found;
    return nullptr;
}
} // namespace

TestApp::TestApp(std::vector<Scene> scenes, std::uint64_t seed)
{
    // Set before Launch, so that exceptions during the start count too.
    Log::SetSink([this](Log::Level level, std::string_view text) {
        log.push_back({level, std::string(text)});
        if (!_exceptionsAllowed && text.find(EXCEPTION_MARK) != text.npos)
            ADD_FAILURE() << text;
    });
    Launch(std::move(scenes), seed);
}

TestApp::~TestApp()
{
    // Quits while the sink is still set, so that what is logged on the way out is checked. The
    // sink holds `this` and has to be cleared after that.
    Quit();
    Log::SetSink({});
}

void TestApp::Relaunch(std::vector<Scene> scenes, std::uint64_t seed)
{
    Quit();
    // Answers meant for the old run must not reach the new one. This follows Quit, which may still
    // have queued some.
    later.clear();
    settings.values = settings.saves.empty() ? Fake::Settings::Values{} : settings.saves.back();
    Launch(std::move(scenes), seed);
}

void TestApp::Launch(std::vector<Scene> scenes, std::uint64_t seed)
{
    _runtime = std::make_unique<Runtime>(AsServices(), std::move(scenes), seed);
    _stage = std::make_unique<Stage>(*_runtime, textures);
}

void TestApp::Quit()
{
    // The stage is built on the runtime, so it goes first.
    _stage.reset();
    _runtime.reset();
}

void TestApp::Step(int frames)
{
    for (; frames > 0; --frames)
    {
        clock.Advance(1 / FRAMES_PER_SECOND);
        // Takes the whole queue first: a continuation that adds another does not change the list
        // being walked, and the new one waits for the next frame.
        for (const auto& continuation : std::exchange(later, {}))
            continuation();
        _runtime->Step();
    }
}

void TestApp::Run(float seconds)
{
    // Rounded, not cut off: 0.9f * 60 is just under 54 and must give 54 frames.
    Step(static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the time, so one that already holds takes no frame.
    for (const double end = clock.Seconds() + seconds; !condition(); Step())
        if (clock.Seconds() >= end)
            return false;
    return true;
}

GameObject& TestApp::Find(std::string_view name) const
{
    GameObject* found = FindActive(SceneRoot(), [name](const GameObject& object) { return object.GetName() == name; });
    if (found || (found = SceneRoot().Find(name)))
        return *found;
    throw std::runtime_error("there is no object named " + std::string(name));
}

bool TestApp::CanTap(std::string_view name) const
{
    return FindTappable(name) != nullptr;
}

const GameObject* TestApp::FindTappable(std::string_view name) const
{
    return FindActive(SceneRoot(),
                      [&](const GameObject& object) { return object.GetName() == name && _stage->IsTappable(object); });
}

void TestApp::Down(Vec2 position)
{
    _runtime->input.Push({PointerEvent::Kind::Down, position});
    Step();
}

void TestApp::Move(Vec2 position)
{
    _runtime->input.Push({PointerEvent::Kind::Move, position});
    Step();
}

void TestApp::Up()
{
    // Released where the pointer last was, so a drag ends at its last Move.
    _runtime->input.Push({PointerEvent::Kind::Up, Input::PointerPosition()});
    Step();
}

void TestApp::Press(Key key)
{
    _runtime->input.Push(key);
    Step();
}

Vec2 TestApp::CentreOf(const GameObject& object) const
{
    return _stage->ScreenRect(object).Centre();
}

void TestApp::Tap(const GameObject& object)
{
    Down(CentreOf(object));
    Up();
}

void TestApp::Tap(std::string_view name)
{
    const GameObject* object = FindTappable(name);
    if (!object)
        throw std::runtime_error("nothing named " + std::string(name) + " can be tapped");
    Tap(*object);
}

int TestApp::Logged(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(log, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; }));
}
