/*
 * Turns time into progress, either by a fixed formula for each ease or by a curve through keys.
 * Curve::Evaluate finds the two keys around the time and blends their values, using a slope from
 * SlopeAt at each key so that neighbouring segments join smoothly.
 */
#include "engine/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float Evaluate(Ease ease, float t)
{
    constexpr float OVERSHOOT = 1.70158f;
    const float rest = 1 - t;
    switch (ease)
    {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::InOutSine:
        return static_cast<float>(1 - std::cos(std::numbers::pi * t)) / 2;
    case Ease::InBack:
        // Dips below 0 before it rises: at 0.5 it is 0.25 * (0.5 - 0.85), about -0.09.
        return t * t * (t - OVERSHOOT * rest);
    case Ease::OutBack:
        return 1 - rest * rest * (rest - OVERSHOOT * t);
    case Ease::Flash:
        // Rises to 1 at the middle and falls back: 0.25 gives 0.5, 0.5 gives 1 and 1 gives 0.
        return 1 - std::abs(t - rest);
    }
    return t;
}

float Curve::Evaluate(float time) const
{
    if (_keys.empty())
        return time;
    // The first key later than the time. With keys in order, the segment below then has from.time
    // <= time < to.time, so its span is not 0.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Point::time) - _keys.begin());
    if (next == 0)
        return _keys.front().value;
    if (next == _keys.size())
        return _keys.back().value;

    // A cubic Hermite segment.
    const Point& from = _keys[next - 1];
    const Point& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

float Curve::SlopeAt(std::size_t key) const
{
    // An end key stands in for its missing neighbour. Keys (0, 0), (1, 1) and (3, 2) give slope 1
    // at the first and 2/3 at the second. A lone key would divide 0 by 0, but Evaluate returns
    // before it asks for a slope there.
    const Point& before = _keys[key == 0 ? key : key - 1];
    const Point& after = _keys[std::min(key + 1, _keys.size() - 1)];
    return (after.value - before.value) / (after.time - before.time);
}
