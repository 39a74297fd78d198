#pragma once

#include "engine/AudioSource.h"
#include "engine/Tween.h"
#include "ui/LineRenderer.h"

#include <vector>

namespace Lettergrid
{
/// A band between two points: the highlight of a selection, or the stroke through a found word of the list.
class Line : public Component
{
public:
    void EnableLine(bool enabled) { _line->SetEnabled(enabled); }
    void SetFirstPos(Vec2 position) { _line->SetStart(position); }
    /// The end glides there, unless it has not left the origin yet.
    void SetLastPos(Vec2 target);
    /// Grows from `from` to `to` at an even pace.
    void Draw(Vec2 from, Vec2 to, float seconds);
    void SetColor(Color color) { _line->SetColor(color); }
    Color GetColor() const { return _line->GetColor(); }
    void SetWidth(float width) { _line->SetWidth(width); }
    float GetWidth() const { return _line->GetWidth(); }

    /// Collapses onto the midpoint, then thins out.
    Routine CloseLine();
    /// Thins out, then hides. `Ease::Flash` stands for `_customCurve`.
    Routine ClearLine(float duration, Ease ease);

    // Set by the scene.
    Ref<LineRenderer> _line;
    std::vector<AudioClip> _closeLine;
    Curve _customCurve;

private:
    Tween MoveEnd(Vec2 target, float seconds);

    Tween _glide;
};
} // namespace Lettergrid
