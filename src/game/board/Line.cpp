/*
 * Animates the ends and the width of a line renderer. Glides of the end go through MoveEnd, which
 * keeps a single one and returns it so that the caller can set its ease. Closing is a chain of
 * waits, each as long as its tween and a short rest.
 */
#include "game/board/Line.h"

#include "engine/Random.h"
#include "engine/Tweens.h"
#include "game/player/Sounds.h"

namespace Lettergrid
{
namespace
{
constexpr float GLIDE_SECONDS = 0.1f;
constexpr float CLOSE_SECONDS = 0.15f;
constexpr float REST_SECONDS = 0.1f;
constexpr float ORIGIN_RADIUS = 1e-5f;
} // namespace

void Line::SetLastPos(Vec2 target)
{
    // An end at the origin counts as not placed yet: it jumps to the target, and the glide that
    // follows covers no distance.
    if (Length(_line->GetEnd()) < ORIGIN_RADIUS)
        _line->SetEnd(target);
    MoveEnd(target, GLIDE_SECONDS);
}

void Line::Draw(Vec2 from, Vec2 to, float seconds)
{
    _line->SetStart(from);
    _line->SetEnd(from);
    MoveEnd(to, seconds).SetEase(Ease::Linear);
}

Routine Line::CloseLine()
{
    // Taken before either end moves: a line from (0, 0) to (100, 40) closes on (50, 20).
    const Vec2 middle = (_line->GetStart() + _line->GetEnd()) / 2.0f;
    TweenPoint(*this, _line->GetStart(), middle, CLOSE_SECONDS, [this](Vec2 start) {
        _line->SetStart(start);
    }).SetEase(Ease::Linear);
    MoveEnd(middle, CLOSE_SECONDS).SetEase(Ease::Linear);
    if (!_closeLine.empty())
        PlaySound(Random().Pick(_closeLine));

    co_await Seconds(CLOSE_SECONDS + REST_SECONDS);
    co_await ClearLine(CLOSE_SECONDS, Ease::Flash);
}

Routine Line::ClearLine(float duration, Ease ease)
{
    co_await NextFrame();
    const Tween thinning = TweenNumber(*this, &Line::GetWidth, &Line::SetWidth, 0, duration);
    if (ease == Ease::Flash)
        thinning.SetEase(_customCurve);
    else
        thinning.SetEase(ease);

    co_await Seconds(duration + REST_SECONDS);
    EnableLine(false);
}

Tween Line::MoveEnd(Vec2 target, float seconds)
{
    // A glide still running would keep setting the end against the new one.
    _glide.Kill();
    _glide = TweenPoint(*this, _line->GetEnd(), target, seconds, [this](Vec2 end) { _line->SetEnd(end); });
    return _glide;
}
} // namespace Lettergrid
