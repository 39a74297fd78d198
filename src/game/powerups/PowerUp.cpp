/*
 * Takes a press on a power-up button from payment to effect. Press pays, locks the button and
 * plays the overlay; then Effect lets the derived class act through Apply, redraws the badge and
 * reports the use. A watched ad leads straight to Effect, without payment, lock or overlay.
 * Unlocking is left to the derived class, through EnablePress.
 */
#include "game/powerups/PowerUp.h"

#include "game/analytics/FirebaseEvents.h"
#include "game/player/DataAcces.h"
#include "game/popups/PopUpManager_Lettergrid.h"
#include "packages/ads/core/AdsManager.h"

namespace
{
constexpr float CLOSE_SECONDS = 0.25f;
constexpr float UNAFFORDABLE_GREY = 0.7f;
} // namespace

void PowerUp::Awake()
{
    if (!_board)
        _board = FindInScene<BoardEffects>();
}

void PowerUp::OnEnable()
{
    // A coin change from anywhere can put the price in or out of reach, so the badge follows the
    // balance while the button is enabled.
    DataAcces::OnCoinsModified.Add(this, &PowerUp::UpdateInfo);
}

void PowerUp::OnDisable()
{
    DataAcces::OnCoinsModified.Remove(this, &PowerUp::UpdateInfo);
}

void PowerUp::Start()
{
    _baseUses = _kind.getStock();
    UpdateInfo();
}

bool PowerUp::BuyAvailable() const
{
    return DataAcces::GetCurrentCoins() >= _price;
}

void PowerUp::SetPrice(int price)
{
    if (price >= 0)
        _price = price;
}

void PowerUp::Press()
{
    if (!_canPress || !IsAvailable())
        return;

    // Pay charges as well as decides, so it must run once per press and only after the
    // availability check.
    if (Pay())
    {
        _canPress = false;
        StartRoutine(TriggerAnimation());
    }
    else if (!_lastPowerUp)
        PopUpManager_Lettergrid::Instance()->ShowRewardedCoinsAdPopup("games");
    else if (const auto ads = Fennrook::AdsManager::Instance())
        ads->ShowRewarded(Bind(this, &PowerUp::Effect));
}

bool PowerUp::Pay()
{
    // Charges go first. With 1 charge, 200 coins and a price of 50, the first press leaves 0
    // charges and 200 coins, the second 150 coins.
    if (_baseUses > 0)
        _kind.setStock(--_baseUses);
    else if (BuyAvailable())
        DataAcces::AddCurrentCoins(-_price);
    else
        return false;
    return true;
}

Routine PowerUp::TriggerAnimation()
{
    const Ref<Animator> overlay = Instantiate(_animation);
    co_await Seconds(_animationLength);
    overlay->SetTrigger("Close");
    co_await Seconds(CLOSE_SECONDS);
    overlay->Object().Destroy();
    // With the default length the effect comes 1.25 seconds after the press, once the overlay is
    // gone.
    Effect();
}

void PowerUp::Effect()
{
    const bool used = Apply();
    UpdateInfo();
    if (const auto events = FirebaseEvents::Instance(); events && used)
        events->powerup_use(_kind.analyticsName);
}

void PowerUp::UpdateInfo()
{
    // The price and ad objects can be left alone here, because after Start the charges only fall:
    // once the part below has run, this branch is not taken again.
    if (_baseUses > 0)
    {
        _amountText->SetText(std::to_string(_baseUses));
        return;
    }

    const bool affordable = BuyAvailable();
    // At a price of 50 and with 30 coins, the newest button shows the ad badge in full colour,
    // while the others show the price greyed to 0.7.
    const bool offersAd = _lastPowerUp && !affordable;
    _amountText->Object().Parent()->SetActive(false);
    _adObj->SetActive(offersAd);
    _priceObj->SetActive(!offersAd);
    _priceText->SetText(std::to_string(_price));

    const float grey = affordable || offersAd ? 1 : UNAFFORDABLE_GREY;
    for (const Ref<Image>& image : {_powerUpBG, _powerUpIcon, _priceBG, _priceIcon})
        image->SetColor({grey, grey, grey, 1});
}
