#pragma once

#include <initializer_list>
#include <vector>

/// How a tween's progress follows its time.
enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    /// Out and back within the one span.
    Flash,
};

/// The progress at `t`, from 0 to 1. The back eases overshoot.
float Evaluate(Ease ease, float t);

/// A smooth curve through keys given in order of time, level beyond its ends. Without keys it is the straight line.
class Curve
{
public:
    struct Point
    {
        float time;
        float value;
    };

    Curve() = default;
    Curve(std::initializer_list<Point> keys) : _keys(keys) {}

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Point> _keys;
};
