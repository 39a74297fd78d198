#pragma once

#include "engine/GameObject.h"
#include "engine/Tween.h"

// The ready-made tweens. Each takes its target, its goal and its duration in seconds:
//
//     TweenScale(*_window, 1, 0.2f).From(0.0f).SetEase(Ease::OutBack).OnComplete(this, &Panel::Unlock);

Tween TweenScale(GameObject& object, float to, float seconds);
Tween TweenMove(GameObject& object, Vec2 to, float seconds);
Tween TweenMoveX(GameObject& object, float to, float seconds);
Tween TweenMoveY(GameObject& object, float to, float seconds);
Tween TweenSize(GameObject& object, Vec2 to, float seconds);
/// Turns through the whole difference, so that -360 from 0 is one turn clockwise.
Tween TweenRotate(GameObject& object, float toDegrees, float seconds);

/// Springs out by `punch` and swings to rest. `vibrato` is the number of swings a second, of which there are at least
/// two; `elasticity`, from 0 to 1, is how far they go the other way.
Tween PunchScale(GameObject& object, float punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(GameObject& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
/// Jolts back and forth by a fading `strength`, each jolt up to `randomness` degrees off the way back.
Tween ShakePosition(GameObject& object, float seconds, float strength, int vibrato = 10, float randomness = 90);

/// Hands `write` a number, or a point, on its way; the tween dies with `owner`.
Tween TweenFloat(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> write);
Tween TweenPoint(const Tracked& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> write);

/// Animates the number behind a getter and a setter of `target`.
template <class Target, class Getter, class Setter>
Tween TweenNumber(Target& target, Getter get, Setter set, float to, float seconds)
{
    return MakeTween(target,
                     {"number", [&target, get] { return ToTweenValue((target.*get)()); },
                      [&target, set](TweenValue value) { (target.*set)(value.x); }},
                     ToTweenValue(to), seconds);
}

/// For images, labels, lines and canvas groups.
template <class Target>
Tween TweenFade(Target& target, float toAlpha, float seconds)
{
    return TweenNumber(target, &Target::GetAlpha, &Target::SetAlpha, toAlpha, seconds);
}

template <class Target>
Tween TweenFill(Target& target, float to, float seconds)
{
    return TweenNumber(target, &Target::GetFill, &Target::SetFill, to, seconds);
}

template <class Target>
Tween TweenVolume(Target& target, float to, float seconds)
{
    return TweenNumber(target, &Target::GetVolume, &Target::SetVolume, to, seconds);
}

template <class Target>
Tween TweenColor(Target& target, Color to, float seconds)
{
    const auto write = [&target](TweenValue value) { target.SetColor({value.x, value.y, value.z, value.w}); };
    return MakeTween(target, {"color", [&target] { return ToTweenValue(target.GetColor()); }, write}, ToTweenValue(to),
                     seconds);
}
