/*
 * Opens, widens and closes the bubble with tweens, some of which set the text only when they
 * complete. Open can come while a Close is still running, so it first puts text, alpha and size
 * back to their starting state.
 */
#include "game/board/WordBubble.h"

#include "engine/Tweens.h"
#include "rules/Letters.h"

namespace
{
constexpr float STEP_SECONDS = 0.1f;
}

void WordBubble::Open(std::string letter, Color color)
{
    // A Close still in progress would otherwise blank the new text and shrink the new bubble.
    GameObject& bubble = _wordInProgress->Object();
    KillTweens(bubble);
    KillTweens(*_wordInProgressText);

    _letters = std::move(letter);
    _wordInProgressText->SetText("");
    _wordInProgressText->SetAlpha(1);
    _wordInProgress->SetColor(color);
    bubble.SetSize(_baseSize);
    // _letters is read when the pop ends, so a Spell that came in the meantime is not undone.
    TweenScale(bubble, 1, STEP_SECONDS).SetEase(Ease::OutBack).OnComplete(this, [this] {
        _wordInProgressText->SetText(_letters);
    });
    onShown.Raise(true);
}

void WordBubble::Spell(std::string letters)
{
    _letters = std::move(letters);
    _wordInProgressText->SetText(_letters);
    // Three letters at the default sizes add 2 * 50, for a bubble 200 wide.
    const float widening = _stepProgress * static_cast<float>(Rules::LetterCount(_letters) - 1);
    TweenSize(_wordInProgress->Object(), _baseSize + Vec2{widening, 0}, STEP_SECONDS);
}

void WordBubble::Close()
{
    TweenFade(*_wordInProgressText, 0, STEP_SECONDS).OnComplete(this, [this] { _wordInProgressText->SetText(""); });
    TweenSize(_wordInProgress->Object(), _baseSize, STEP_SECONDS).OnComplete(this, [this] {
        TweenScale(_wordInProgress->Object(), 0, STEP_SECONDS).SetEase(Ease::InBack);
    });
    onShown.Raise(false);
}
