#pragma once

#include <memory>
#include <vector>

class Tracked;
struct TweenState;

/// Advances all tweens in the order they were made, so that the newest on a property writes last.
class Tweener
{
public:
    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void Step(float seconds);

    void Kill(const Tracked& target);
    /// Another punch or shake that is under way on the same property, if any.
    const TweenState* FindWobble(const TweenState& like) const;

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};
