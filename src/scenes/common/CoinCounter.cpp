/*
 * Builds the coin counter as a picture and a pill inside one button. CoinsScore holds the label in
 * the pill, and FlyingCoins holds that score and the coin picture as its target. The plus is a
 * child of the coin, so it bounces along when coins land.
 */
#include "scenes/common/CoinCounter.h"

#include "engine/Tweens.h"
#include "game/player/FlyingCoins.h"
#include "game/popups/PopUpManager_Lettergrid.h"
#include "scenes/widgets/Buttons.h"

Button& Scenes::AddCoinCounter(GameObject& parent, std::string offerSource)
{
    GameObject& counter = AddObject(parent, "CoinsButton", {{-186, -96}, {292, 112}, Anchor::TopRight});
    GameObject& pill = AddBox(counter, "Pill", Theme::Pill(), {{20, 0}, {252, 88}}).Object();
    GameObject& coin = AddImage(counter, "Coin", "Art/Items/coin", {{54, 0}, {108, 108}, Anchor::Left}).Object();

    Box disc = Theme::Flat(Theme::GREEN.bottom, Theme::ROUND);
    disc.outline = 4;
    GameObject& plus = AddBox(coin, "Plus", disc, {{36, -34}, {46, 46}}).Object();
    AddImage(plus, "Icon", "Art/Icons/plus", {{0, 0}, {24, 24}});

    auto& score = counter.Add<CoinsScore>();
    score._coinsText = AddLabel(pill, "Coins", Theme::Light(50), {{28, 0}, {152, 72}});
    score._coinSFX = "Audio/Effects/coin";

    auto& flying = counter.Add<FlyingCoins>();
    flying._counter = score;
    flying._target = coin;
    flying._onLanded.Add(&coin, [&coin] {
        // Coins may land less than 0.15 seconds apart; ending the running bounce keeps two tweens
        // from scaling the coin at once.
        KillTweens(coin);
        TweenScale(coin, 1, 0.15f).From(1.2f);
    });

    Button& button = MakeButton(counter);
    // The callback owns its copy of the source, since a tap comes after this function has
    // returned.
    button.onClick.Add(&button, [source = std::move(offerSource)] {
        PopUpManager_Lettergrid::Instance()->ShowRewardedCoinsAdPopup(source);
    });
    return button;
}
