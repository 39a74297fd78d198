#include "engine/Tweener.h"

#include "engine/Guard.h"
#include "engine/TweenState.h"

void Tweener::Step(float seconds)
{
    // A tween that a callback makes now has not lived through this frame's time, and waits for the next.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenState& tween = *_tweens[i];
        if (tween.nested)
            continue;
        tween.elapsed += seconds;
        Guard(*this, "Step", [&] { tween.Seek(tween.elapsed); });
    }
    // A step stays listed, so that Kill can find it, until its sequence lets go of it.
    std::erase_if(_tweens, [](const auto& tween) { return tween->nested ? tween.use_count() == 1 : tween->IsOver(); });
}

void Tweener::Kill(const Tracked& target)
{
    for (const auto& tween : _tweens)
        if (tween->target == &target)
            tween->life.reset();
}

const TweenState* Tweener::FindWobble(const TweenState& like) const
{
    for (const auto& tween : _tweens)
        if (tween->wobble && tween->from && !tween->IsOver() && tween->target == like.target &&
            tween->property.name == like.property.name)
            return tween.get();
    return nullptr;
}
