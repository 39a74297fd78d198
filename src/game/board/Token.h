#pragma once

#include "engine/AudioSource.h"
#include "engine/Tween.h"
#include "rules/Grid.h"
#include "ui/Label.h"
#include "ui/ParticleEmitter.h"
#include "ui/PointerHandler.h"

#include <limits>
#include <optional>

namespace Lettergrid
{
/// One cell of the letter grid. A press on it begins a selection of the board, and a finger that enters it extends one.
class Token : public PointerHandler
{
public:
    /// Shows the letter and clears the used flag.
    void SetChar(char32_t letter);
    char32_t GetChar() const { return _value; }
    void SetPos(Rules::Cell coord) { _coord = coord; }
    Rules::Cell GetCoord() const { return _coord; }
    /// Declares the letter final, as part of a word.
    void Fix() { _isUsed = true; }
    /// Whether a word runs through this cell.
    bool IsUsed() const { return _isUsed; }

    /// The direction in which this cell lies from the first one of the drag; none when it is on no ray from there.
    std::optional<int> CheckValid() const;
    /// Puts the cell in the selection, or takes it out.
    void Remark();
    void Unmark();
    bool IsMarked() const { return _marked; }

    /// Takes the look of a found word. The cells at its ends lose their hint and bomb marks.
    void SetCorrect(bool end);
    void NormalColor();

    void Hint();
    void Bomb();
    /// Blows the letter away; the cell takes no touch from then on.
    void Wind();
    bool Winded() const { return _winded; }

    bool AcceptsPress() const override;

    // Set by the scene.
    Ref<Label> _letter;
    Color _normalColor;
    Color _correctColor;
    AudioClip _tick;
    float _minPop = 0.3f;
    Ref<GameObject> _hintImage;
    Ref<GameObject> _bombImage;
    Ref<ParticleEmitter> _explosion;
    Curve _windAnimationX;
    Curve _windAnimationY;

private:
    void OnPointerDown() override;
    void OnPointerEnter() override;
    void OnPointerUp() override;

    void Pop();
    void Tint(float seconds);
    void FlyAway();

    char32_t _value = 0;
    Rules::Cell _coord;
    bool _isUsed = false;
    bool _marked = false;
    bool _correct = false;
    bool _winded = false;
    double _lastPop = std::numeric_limits<double>::lowest();
    Tween _tint;
};
} // namespace Lettergrid
