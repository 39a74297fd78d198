/*
 * Keeps clips by name and runs one at a time: triggers, changed booleans and enabling all end in
 * Play, which replaces the running tween.
 */
#include "ui/Animator.h"

void Animator::DefineTrigger(std::string name, Clip clip)
{
    _triggers[std::move(name)] = std::move(clip);
}

void Animator::DefineBool(std::string name, Clip whenSet, Clip whenCleared)
{
    // Defining a name again also puts its value back to false.
    _bools[std::move(name)] = {std::move(whenSet), std::move(whenCleared)};
}

void Animator::SetTrigger(std::string_view name)
{
    if (const auto found = _triggers.find(name); found != _triggers.end())
        Play(found->second);
}

void Animator::SetBool(std::string_view name, bool value)
{
    // The new value is stored before the comparison, so setting the same value twice does not
    // restart the clip.
    if (const auto found = _bools.find(name);
        found != _bools.end() && std::exchange(found->second.value, value) != value)
        Play(value ? found->second.whenSet : found->second.whenCleared);
}

bool Animator::GetBool(std::string_view name) const
{
    const auto found = _bools.find(name);
    return found != _bools.end() && found->second.value;
}

void Animator::Play(const Clip& clip)
{
    // An empty clip leaves the running one and its length as they are.
    if (!clip)
        return;
    // The old tween is stopped before the new clip is built, so that they never run together.
    _playing.Kill();
    _playing = clip();
    _length = _playing.Length();
}
