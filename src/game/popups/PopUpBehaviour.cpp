/*
 * Animates a popup's opening and closing. Each direction first stops the running tweens, so that
 * two pairs do not pull at the same dimmer and window. A close ends in FinishClosing, which hides
 * the canvas and reports to the queue.
 */
#include "game/popups/PopUpBehaviour.h"

#include "engine/Tweens.h"
#include "game/popups/PopUpManager_Lettergrid.h"

namespace
{
constexpr float SECONDS = 0.2f;
constexpr float DIMMER_ALPHA = 0.65f;
} // namespace

void PopUpBehaviour::OpenAnimation()
{
    StopAnimation();
    _canvas->Object().SetActive(true);
    _dimming = TweenFade(*img_Background, DIMMER_ALPHA, SECONDS).From(0.0f);
    _scaling = TweenScale(*tf_Window, 1, SECONDS).From(0.0f).SetEase(Ease::OutBack);
}

void PopUpBehaviour::CloseAnimation()
{
    StopAnimation();
    // Must follow StopAnimation, which clears it.
    _shrinking = true;
    _dimming = TweenFade(*img_Background, 0, SECONDS);
    _scaling =
        TweenScale(*tf_Window, 0, SECONDS).SetEase(Ease::InBack).OnComplete(this, &PopUpBehaviour::FinishClosing);
}

void PopUpBehaviour::StopAnimation()
{
    _shrinking = false;
    _dimming.Kill();
    _scaling.Kill();
}

void PopUpBehaviour::FinishClosing()
{
    // Cleared before the report, so that a request made by a listener does not count as made
    // during this close.
    _shrinking = false;
    // Hidden before the queue hears of it, since the next in the queue may be this very popup.
    _canvas->Object().SetActive(false);
    if (auto queue = PopUpManager_Lettergrid::Instance())
        queue->PopUpClosed(*this);
}
