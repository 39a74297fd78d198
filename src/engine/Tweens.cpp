/*
 * Builds the ready-made tweens by handing MakeTween or MakeWobble a getter and a setter with a
 * goal or an offset. Those that capture an object by reference rely on the same object being the
 * target, since Seek does nothing once its lifeline has expired. Punches and shakes first list
 * their swings, which Swinging turns into one function of progress. The property names matter too,
 * as FindWobble compares them.
 */
#include "engine/Tweens.h"

#include "engine/Random.h"

#include <algorithm>

namespace
{
TweenProperty ScaleOf(GameObject& object)
{
    return {"scale", [&object] { return ToTweenValue(object.GetScale()); },
            [&object](TweenValue value) { object.SetScale(value.x); }};
}

TweenProperty PositionOf(GameObject& object)
{
    return {"position", [&object] { return ToTweenValue(object.GetPosition()); },
            [&object](TweenValue value) { object.SetPosition(Vec2(value)); }};
}

Tween TweenAxis(GameObject& object, int axis, float to, float seconds)
{
    // The position is read afresh for each write and one axis replaced, so that TweenMoveX and
    // TweenMoveY can run on one object together.
    const auto write = [&object, axis](TweenValue value) {
        Vec2 position = object.GetPosition();
        position[axis] = value.x;
        object.SetPosition(position);
    };
    return MakeTween(object, {"axis", [&object, axis] { return ToTweenValue(object.GetPosition()[axis]); }, write},
                     ToTweenValue(to), seconds);
}

int SwingCount(int vibrato, float seconds)
{
    // Rounds down: 10 swings a second over 0.35 seconds make 3. Over 0.1 seconds they would make
    // 1, which is raised to 2 so that Punch has at least one stop away from rest.
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

/// The path from rest through `swings`, each a little weaker than the last, and back to rest.
std::function<TweenValue(float)> Swinging(const std::vector<TweenValue>& swings)
{
    std::vector<TweenValue> stops{TweenValue{0}};
    // The weights fall evenly from 1: two swings get 1 and 2/3, three get 1, 3/4 and 1/2.
    for (std::size_t i = 0; i < swings.size(); ++i)
        stops.push_back(swings[i] * (1 - static_cast<float>(i) / static_cast<float>(swings.size() + 1)));
    stops.emplace_back(0);

    return [stops = std::move(stops)](float progress) {
        // Progress is eased over the whole path, so early swings go faster than late ones. With 4
        // stops an eased 0.5 gives 1.5, the middle of leg 1.
        const float at = Evaluate(Ease::OutQuad, progress) * static_cast<float>(stops.size() - 1);
        // At progress 1 the position is the last stop, which has no leg after it, so the end of
        // the last leg is used.
        const std::size_t leg = std::min(static_cast<std::size_t>(at), stops.size() - 2);
        return stops[leg] + (stops[leg + 1] - stops[leg]) * Evaluate(Ease::InOutQuad, at - static_cast<float>(leg));
    };
}

Tween Punch(GameObject& object, TweenProperty property, TweenValue punch, float seconds, int vibrato, float elasticity)
{
    std::vector<TweenValue> swings;
    // Starts at 1 because the way back to rest counts as a swing: a count of 3 goes to the punch,
    // then to 2/3 of it times the elasticity on the other side, then to rest.
    for (int i = 1; i < SwingCount(vibrato, seconds); ++i)
        swings.push_back(i % 2 == 1 ? punch : punch * -elasticity);
    return MakeWobble(object, std::move(property), Swinging(swings), seconds);
}
} // namespace

Tween TweenScale(GameObject& object, float to, float seconds)
{
    return MakeTween(object, ScaleOf(object), ToTweenValue(to), seconds);
}

Tween TweenMove(GameObject& object, Vec2 to, float seconds)
{
    return MakeTween(object, PositionOf(object), ToTweenValue(to), seconds);
}

Tween TweenMoveX(GameObject& object, float to, float seconds)
{
    return TweenAxis(object, 0, to, seconds);
}

Tween TweenMoveY(GameObject& object, float to, float seconds)
{
    return TweenAxis(object, 1, to, seconds);
}

Tween TweenSize(GameObject& object, Vec2 to, float seconds)
{
    return MakeTween(object,
                     {"size", [&object] { return ToTweenValue(object.GetSize()); },
                      [&object](TweenValue value) { object.SetSize(Vec2(value)); }},
                     ToTweenValue(to), seconds);
}

Tween TweenRotate(GameObject& object, float toDegrees, float seconds)
{
    // Angles are plain numbers here, so going from 350 to 10 turns back through 340 degrees.
    return TweenNumber(object, &GameObject::GetRotation, &GameObject::SetRotation, toDegrees, seconds);
}

Tween PunchScale(GameObject& object, float punch, float seconds, int vibrato, float elasticity)
{
    return Punch(object, ScaleOf(object), ToTweenValue(punch), seconds, vibrato, elasticity);
}

Tween PunchPosition(GameObject& object, Vec2 punch, float seconds, int vibrato, float elasticity)
{
    // Has the property name "position" in common with ShakePosition, so either one, begun while
    // the other is under way, takes over its resting place.
    return Punch(object, PositionOf(object), ToTweenValue(punch), seconds, vibrato, elasticity);
}

Tween ShakePosition(GameObject& object, float seconds, float strength, int vibrato, float randomness)
{
    std::vector<TweenValue> swings;
    float degrees = Random().Range(0.0f, 360.0f);
    for (int i = 0; i < SwingCount(vibrato, seconds); ++i)
    {
        swings.push_back(ToTweenValue(Direction(degrees) * strength));
        // Half a turn sends the next jolt back across the resting place. With a randomness of 20,
        // a jolt at 30 degrees is followed by one between 190 and 230.
        degrees += 180 + Random().Range(-randomness, randomness);
    }
    return MakeWobble(object, PositionOf(object), Swinging(swings), seconds);
}

Tween TweenFloat(const Tracked& owner, float from, float to, float seconds, std::function<void(float)> write)
{
    // The number travels as the x of a point whose y stays 0.
    return TweenPoint(owner, {from, 0}, {to, 0}, seconds, [write = std::move(write)](Vec2 value) { write(value.x); });
}

Tween TweenPoint(const Tracked& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> write)
{
    // The getter returns the fixed start, so that is what Begin samples. With no duration
    // MakeTween calls write with the goal at once; otherwise the first call comes from the
    // tweener's step, after any delay.
    return MakeTween(owner,
                     {"value", [from] { return ToTweenValue(from); },
                      [write = std::move(write)](TweenValue value) { write(Vec2(value)); }},
                     ToTweenValue(to), seconds);
}
