#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

#include <map>

/// Lets a component ask for an animation by name and leaves what it looks like to the scene. One clip plays at a time:
/// starting another stops the last. A name that the scene has not defined is ignored.
class Animator : public Component
{
public:
    /// Starts an animation, usually a Sequence, and returns it.
    using Clip = std::function<Tween()>;

    /// Plays whenever the animator is enabled.
    void DefineEntry(Clip clip) { _entry = std::move(clip); }
    void DefineTrigger(std::string name, Clip clip);
    /// Booleans begin as false.
    void DefineBool(std::string name, Clip whenSet, Clip whenCleared);

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// The length in seconds of the clip that was started last.
    float CurrentLength() const { return _length; }

private:
    struct Switch
    {
        Clip whenSet;
        Clip whenCleared;
        bool value = false;
    };

    void OnEnable() override { Play(_entry); }
    void OnDisable() override { _playing.Kill(); }
    void Play(const Clip& clip);

    Clip _entry;
    std::map<std::string, Clip, std::less<>> _triggers;
    std::map<std::string, Switch, std::less<>> _bools;
    Tween _playing;
    float _length = 0;
};
