#pragma once

#include "engine/InputQueue.h"
#include "engine/SceneDirector.h"
#include "engine/Scheduler.h"
#include "engine/Tweener.h"
#include "engine/World.h"
#include "platform/Services.h"
#include "rules/Random.h"

/// One run of an application, as its host sees it: report input and notices, then Step. Only one exists at a time, and
/// the engine's free functions (Time, Input, Random, Services and the rest) all speak of that one. Game code uses those
/// and has no need of this class.
class Runtime
{
public:
    /// The size in units that every screen offers at least.
    static constexpr Vec2 REFERENCE_SIZE{1080, 1920};

    struct FrameTime
    {
        std::uint64_t frame = 0;
        double real = 0;
        double game = 0;
        float realDelta = 0;
        float gameDelta = 0;
        float scale = 1;
    };

    Runtime(const Platform::Services& platform, std::vector<Scene> build, std::uint64_t seed);
    /// Sends the quit notice, then destroys every object.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current() { return *_current; }

    /// One frame: a requested scene load, input, Updates, delayed calls, routines, tweens, LateUpdates, destruction.
    void Step();

    /// Both pass on only a real change. Losing the focus, or pausing, lifts the pointer.
    void SetPaused(bool paused);
    void SetFocus(bool focused);
    void ReportLowMemory() { world.NotifyLowMemory(); }

    bool IsPaused() const { return _paused; }
    bool HasFocus() const { return _focused; }
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    /// From world space to pixels from the top left of the screen.
    const Affine& WorldToScreen() const { return _worldToScreen; }

    const Platform::Services services;
    Rules::Random random;
    FrameTime time;
    World world;
    SceneDirector scenes;
    Scheduler scheduler;
    Tweener tweener;
    InputQueue input;

private:
    void AdvanceClocks();
    void FitScreen();

    static inline Runtime* _current = nullptr;

    Affine _worldToScreen;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
};
