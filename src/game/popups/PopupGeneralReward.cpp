/*
 * Init records a reward as owed and Grant adds it to the player's stock. Claiming, destruction and
 * quitting all lead to Grant, which clears the debt before it pays, so that only the first of them
 * counts. A claim pays at once, then leaves the exit animation half a second before Close runs the
 * callback and destroys the object.
 */
#include "game/popups/PopupGeneralReward.h"

#include "engine/Input.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/player/DataAcces.h"
#include "game/player/StickersManager.h"

#include <fmt/core.h>

namespace
{
/// Ahead of the popup stack.
constexpr int BACK_KEY_ORDER = 200;
constexpr float EXIT_SECONDS = 0.5f;
} // namespace

void PopupGeneralReward::Init(ConsumableType rewardType, int quantity, std::function<void()> OnClose)
{
    _rewardType = rewardType;
    _quantity = quantity;
    _OnClose = std::move(OnClose);
    _owed = true;

    GO_CoinIcon->SetActive(rewardType == ConsumableType::coin);
    GO_BombIcon->SetActive(rewardType == ConsumableType::bomb);
    GO_FanIcon->SetActive(rewardType == ConsumableType::fan);
    GO_BulbIcon->SetActive(rewardType == ConsumableType::hint);
    txt_quantity->SetText(fmt::format("x{}", quantity));

    const bool isSticker = rewardType == ConsumableType::sticker;
    GO_Sticker->SetActive(isSticker);
    txt_quantity->Object().Parent()->SetActive(!isSticker);
    if (isSticker)
        GO_Sticker->Get<Image>()->SetSprite(StickersManager::Instance()->GetLastSticker());
}

void PopupGeneralReward::ClaimReward()
{
    // A second press, or the back key during the exit half second, ends here, so one claim gives
    // one event, one trigger and one Close.
    if (!_owed)
        return;
    if (auto events = FirebaseEvents::Instance())
        events->button_tap(fmt::format("claimReward{}-popupGeneralReward", NameOf(_rewardType)));
    _animator->SetTrigger("exit");
    // Paid before the delay, so quitting during the exit animation loses nothing; the later Grant
    // from OnDestroy finds nothing owed.
    Grant();
    CallAfter(EXIT_SECONDS, &PopupGeneralReward::Close);
}

void PopupGeneralReward::Awake()
{
    Input::ClaimKeys(*this, BACK_KEY_ORDER, [this](Key key) {
        if (key == Key::Escape)
            ClaimReward();
        // Escape counts as handled even when the claim did nothing, so a press during the exit
        // does not go on to the popups below.
        return key == Key::Escape;
    });
}

void PopupGeneralReward::Grant()
{
    if (!std::exchange(_owed, false))
        return;
    switch (_rewardType)
    {
    case ConsumableType::coin:
        DataAcces::AddCurrentCoins(_quantity);
        break;
    case ConsumableType::bomb:
        DataAcces::AddBombs(_quantity);
        break;
    case ConsumableType::fan:
        DataAcces::AddFans(_quantity);
        break;
    case ConsumableType::hint:
        DataAcces::AddHints(_quantity);
        break;
    case ConsumableType::sticker:
        // It was counted with the daily cycle that earned it.
        break;
    }
}

void PopupGeneralReward::Close()
{
    if (_OnClose)
        _OnClose();
    Object().Destroy();
}
