#pragma once

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "support/FakePlatform.h"

class Runtime;
class Stage;

/// The engine and the interface layer over a fake world, at 60 frames a second of virtual time. It is Tracked so that a
/// test can own handlers. A test fails if a component throws, unless it has called AllowExceptions.
class TestApp : public Fake::World, public Tracked
{
public:
    explicit TestApp(std::vector<Scene> scenes = {}, std::uint64_t seed = 1);
    ~TestApp();

    /// Quits, and starts again on the same fake world: what was not saved is lost.
    void Relaunch(std::vector<Scene> scenes = {}, std::uint64_t seed = 1);

    /// A component on a new object. It wakes in the next frame, so that its fields can be set first.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return SceneRoot().AddChild("Object").Add<T>(std::forward<Args>(args)...);
    }

    void Step(int frames = 1);
    void Run(float seconds);
    /// False when the condition has not come about within that time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 60);

    /// The first active object of that name, or else the first inactive one. Throws when there is none.
    GameObject& Find(std::string_view name) const;
    /// Whether any object of that name can be tapped.
    bool CanTap(std::string_view name) const;

    /// One frame each. Positions are pixels from the top left.
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    void Press(Key key);
    Vec2 CentreOf(const GameObject& object) const;
    /// Presses and releases at the object's centre, whatever lies there.
    void Tap(const GameObject& object);
    /// Taps the object of that name that can be tapped. Throws when none can.
    void Tap(std::string_view name);

    /// How many lines of the log hold this text.
    int Logged(std::string_view text) const;
    void AllowExceptions() { _exceptionsAllowed = true; }

    Runtime& GetRuntime() const { return *_runtime; }
    Stage& GetStage() const { return *_stage; }

    struct LogLine
    {
        Log::Level level;
        std::string text;
    };
    std::vector<LogLine> log;

private:
    void Launch(std::vector<Scene> scenes, std::uint64_t seed);
    void Quit();
    const GameObject* FindTappable(std::string_view name) const;

    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<Stage> _stage;
    bool _exceptionsAllowed = false;
};
