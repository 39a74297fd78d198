#pragma once

#include "engine/GameObject.h"

#include <string>
#include <vector>

using Trace = std::vector<std::string>;

/// Writes each step that it is given into a trace, as "name.Step", and runs what a test has hooked to it.
class Probe : public Component
{
public:
    Probe(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

    std::string hookedStep;
    std::function<void()> hook;

    /// Notes a "Tick" every frame from its start.
    Routine Ticks()
    {
        for (;;)
        {
            Note("Tick");
            co_await NextFrame();
        }
    }

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnLowMemory() override { Note("LowMemory"); }
    void OnApplicationQuit() override { Note("Quit"); }

    void Note(const std::string& step)
    {
        _trace.push_back(_name + "." + step);
        if (step == hookedStep)
            hook();
    }

    Trace& _trace;
    std::string _name;
};

inline Probe& AddProbe(GameObject& parent, Trace& trace, const std::string& name)
{
    return parent.AddChild(name).Add<Probe>(trace, name);
}
