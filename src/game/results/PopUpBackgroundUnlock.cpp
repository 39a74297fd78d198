/*
 * Presents an unlocked background with endlessly turning lines, keeps its button locked for the
 * first second, and on closing makes the shown sprite the player's background.
 */
#include "game/results/PopUpBackgroundUnlock.h"

#include "engine/Tweens.h"
#include "game/player/BackgroundManager.h"
#include "ui/Animator.h"
#include "ui/Button.h"

void PopUpBackgroundUnlock::Awake()
{
    TweenRotate(*_lines, 360, 7).SetEase(Ease::Linear).SetLoops(Tween::ENDLESS, LoopType::Incremental);
}

Routine PopUpBackgroundUnlock::EnableButton()
{
    co_await RealSeconds(1);
    _btn->SetInteractable(true);
}

void PopUpBackgroundUnlock::SetBG(const Sprite& background)
{
    _bg->SetSprite(background);
}

void PopUpBackgroundUnlock::Close()
{
    const auto backgrounds = BackgroundManager::Instance();
    // The sprite itself is the key, and its position in the list is the index to set. One that is
    // not listed leaves the background unchanged.
    const auto shown = std::ranges::find(backgrounds->_objects, _bg->GetSprite(), &BackgroundObject::_background);
    if (shown != backgrounds->_objects.end())
        backgrounds->SetBackground(static_cast<int>(shown - backgrounds->_objects.begin()));

    _animator->SetTrigger("Close");
    _btn->SetInteractable(false);
    CallAfter(3, [this] { Object().Destroy(); });
}
