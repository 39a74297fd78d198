/*
 * Derives from the level which buttons are visible and, on a level that unlocks a power-up,
 * explains it once. ShowTutorial finds the newest button, shows the overlay and raises the button
 * above it; HideTutorial stores that the explanation was seen, fades the overlay and restores the
 * sorting orders. Both build the settings key from _lvl, which ShowTutorial sets first.
 */
#include "game/powerups/TutorialPowerUps.h"

#include "engine/Application.h"
#include "engine/Tweens.h"
#include "game/player/DataAcces.h"
#include "platform/Settings.h"

#include <algorithm>

namespace
{
constexpr int LEVELS_PER_UNLOCK = 3;
constexpr float OVERLAY_DELAY = 2;
constexpr float MESSAGE_DELAY = 2.5f;
constexpr float APPEAR_SECONDS = 0.25f;
constexpr Vec2 HOLE_SIZE{240};
} // namespace

void TutorialPowerUps::ShowTutorial(int level)
{
    _lvl = level == 0 ? DataAcces::GetCurrentLevel() : level;
    const auto buttons = Buttons();
    const std::array powerUps{_hintPU, _fanPU, _bombPU};
    // Level 2 gives 0, the spin alone; level 7 gives 2, so spin, hint and fan; level 30 gives 10,
    // held to 3. The spin takes index 0 of the buttons, hence the minus one for the power-ups
    // below.
    const int newest = std::clamp(_lvl / LEVELS_PER_UNLOCK, 0, static_cast<int>(powerUps.size()));
    for (int i = 0; i < std::ssize(buttons); ++i)
        buttons[i]->Object().SetActive(i <= newest);
    if (newest == 0)
        return;

    powerUps[newest - 1]->SetLastPowerUp();
    // Only the exact unlocking level explains: 6 is 2 times 3 and qualifies, 7 does not, and
    // neither does 12, where the newest stays 3.
    if (_lvl != newest * LEVELS_PER_UNLOCK || Services().settings.GetInt(ShownKey()) != 0)
        return;

    ShowTutorialInfo(newest);
    buttons[newest]->SetSortingOrder(HIGHLIGHT_ORDER);
    TweenScale(buttons[newest]->Object(), BUTTON_SCALE, APPEAR_SECONDS)
        .From(0.0f)
        .SetEase(Ease::OutBack)
        .SetDelay(MESSAGE_DELAY);
}

void TutorialPowerUps::ShowTutorialInfo(int powerUp)
{
    _group->Object().SetActive(true);
    // Input is blocked at once, though the fade begins 2 seconds later, so what lies beneath
    // cannot be tapped in the meantime.
    _group->SetBlocksRaycasts(true);
    TweenFade(*_group, 1, APPEAR_SECONDS).From(0.0f).SetDelay(OVERLAY_DELAY);

    _mask->SetPosition({_posX.at(powerUp), _mask->GetPosition().y});
    TweenSize(*_mask, HOLE_SIZE, APPEAR_SECONDS).From(Vec2{0}).SetEase(Ease::OutBack).SetDelay(OVERLAY_DELAY);

    _message->SetPosition({_messagePosX.at(powerUp), _message->GetPosition().y});
    TweenFade(*_message->Parent()->Get<CanvasGroup>(), 1, APPEAR_SECONDS).From(0.0f).SetDelay(MESSAGE_DELAY);
    _locText->SetTextCode(_textKeys.at(powerUp));
    _shown = true;
}

void TutorialPowerUps::HideTutorial()
{
    // Further taps, or a call with nothing shown, end here and store nothing.
    if (!std::exchange(_shown, false))
        return;
    // An explanation that ShowTutorial started has a level of at least 3, so the stored number
    // differs from the 0 that means unseen.
    Services().settings.SetInt(ShownKey(), _lvl);
    Services().settings.Save();

    // A fade-in that is still to come would bring the overlay back, with nothing left to dismiss it.
    KillTweens(*_group);
    TweenFade(*_group, 0, 0.1f).OnComplete(this, [this] {
        // All four are reset, which saves remembering the raised one, and only after the fade, so
        // that it does not drop behind a visible overlay.
        for (const Ref<Canvas>& button : Buttons())
            button->SetSortingOrder(BUTTON_ORDER);
        _group->SetBlocksRaycasts(false);
        _group->Object().SetActive(false);
    });
}
