/*
 * Shows praise and secret-word messages on one shared label: the text pops in from nothing, and
 * once that is done a delayed tween shrinks it again.
 */
#include "game/board/PraiseLabel.h"

#include "engine/Random.h"
#include "engine/Tweens.h"
#include "packages/localization/Localization.h"

namespace
{
constexpr float POP_SECONDS = 0.25f;
}

void PraiseLabel::ShowNiceWord()
{
    PopIn(_niceWordsId + std::to_string(_niceWordsCounter)).OnComplete(this, [this] {
        // Secret words do not advance this count, so they skip no praise.
        ++_niceWordsCounter;
        ScheduleClose();
    });
}

void PraiseLabel::ShowSecretWord()
{
    PopIn(_secretWordId).OnComplete(this, &PraiseLabel::ScheduleClose);
}

Tween PraiseLabel::PopIn(const std::string& textCode)
{
    _niceWordsText->SetText("<wiggle>" + Fennrook::Localization::Instance()->GetText(textCode) + "</wiggle>");
    ChangeGradient();
    return TweenScale(_niceWordsText->Object(), 1, POP_SECONDS).From(0.0f).SetEase(Ease::OutBack);
}

void PraiseLabel::ScheduleClose()
{
    // An earlier close that is still waiting would shrink this message too soon.
    _close.Kill();
    _close = TweenScale(_niceWordsText->Object(), 0, POP_SECONDS).SetDelay(_niceWordsShownTime).SetEase(Ease::InBack);
}

void PraiseLabel::ChangeGradient()
{
    const int count = static_cast<int>(_niceWordsColors.size());
    if (count == 0)
        return;
    int index = Random().Range(0, count);
    // Draws again until the gradient changes; with a single one that would never end, hence the
    // check of `count`.
    while (count > 1 && index == _lastNiceWordsGradient)
        index = Random().Range(0, count);
    _lastNiceWordsGradient = index;
    _niceWordsText->SetGradient(_niceWordsColors[index]);
}
