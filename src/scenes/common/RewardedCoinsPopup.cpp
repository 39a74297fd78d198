/*
 * Builds the window that offers coins for an ad: a picture of the trade, a message and the button
 * that starts the video. The button's usable state steers the rest, as a change of it swaps the
 * two messages.
 */
#include "scenes/common/RewardedCoinsPopup.h"

#include "packages/ads/core/ButtonAdFormat.h"
#include "scenes/common/GamePopups.h"

#include <fmt/core.h>

PopUpRewardedCoins& Scenes::AddRewardedCoinsPopup(GameObject& parent)
{
    auto& popup = AddGamePopup<PopUpRewardedCoins>(parent, "RewardedCoinsPopup", 960, Theme::ORANGE, "freeCoinsTitle");
    GameObject& window = *popup.tf_Window;
    KeepClearOfBanner(popup);

    GameObject& offer = AddBox(window, "Offer", Theme::Inset(), {{0, -310}, {800, 360}, Anchor::Top}).Object();
    AddImage(offer, "Television", "Art/Items/tv", {{-225, 0}, {280, 280}});
    AddImage(offer, "Arrow", "Art/Icons/forward", {{0, 0}, {72, 72}}, Theme::MUTED_INK);
    AddImage(offer, "Coins", "Art/Items/coins", {{225, 48}, {230, 230}});
    // The text is made once from the popup's own number, so a later change of `_adReward` does not
    // reach the label.
    AddLabel(offer, "Amount", Theme::Ink(72), {{225, -112}, {260, 90}}, fmt::format("+{}", popup._adReward));

    // Both messages take this spot, so one of them has to be hidden.
    const Spot line{{0, -595}, {780, 150}, Anchor::Top};
    GameObject& invitation = AddText(window, "freeCoinsMessage", Theme::Paragraph(), line).Object();
    GameObject& apology = AddText(window, "freeCoinsNoVideo", Theme::Paragraph(), line).Object();
    // The starting state suits a usable button; the callback below then switches the two in
    // opposite directions.
    apology.SetActive(false);

    Button& watch = AddButton(window, "WatchButton", Theme::GREEN, {{0, 160}, {600, 160}, Anchor::Bottom},
                              "freeCoinsWatch", "Art/Icons/video")
                        .button;
    watch.Object().Add<Fennrook::ButtonAdFormat>()._adFormat = Fennrook::AdFormat::REWARDED;
    watch.onClick.Add(&popup, &PopUpRewardedCoins::WatchRewarded);
    GreyWhileUnusable(watch);
    watch.onInteractableChanged.Add(&window, [&invitation, &apology](bool usable) {
        invitation.SetActive(usable);
        apology.SetActive(!usable);
    });
    return popup;
}
