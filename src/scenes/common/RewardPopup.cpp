/*
 * Builds the full-screen reward popup and animates its coming and going. BuildRewardPopup lays out
 * the backdrop, prize, ribbon, claim button and confetti, then gathers the moving parts in a Look
 * that both animator callbacks copy. Enter serves as the entry, and Leave answers the "exit"
 * trigger.
 */
#include "scenes/common/RewardPopup.h"

#include "engine/Tweens.h"
#include "game/player/Sounds.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Effects.h"
#include "ui/Canvas.h"

namespace Scenes
{
namespace
{
/// The parts that move.
struct Look
{
    // Sits on the whole layer, so its fade takes the backdrop along with the parts.
    CanvasGroup& group;
    GameObject& ribbon;
    GameObject& prize;
    GameObject& button;
    ParticleEmitter& confetti;
};

// Grows the object from nothing to full size; OutBack carries it slightly past 1 before it
// settles.
Tween PopIn(GameObject& object, float delay, float seconds)
{
    return TweenScale(object, 1, seconds).From(0.0f).SetDelay(delay).SetEase(Ease::OutBack);
}

Tween Enter(const Look& look)
{
    Lettergrid::PlaySound("Audio/Effects/reward");
    // The joined tweens share one start, and their delays stagger them: the ribbon takes 0 to 0.3
    // seconds, the prize 0.1 to 0.5, the button 0.25 to 0.5. The confetti starts with the prize.
    return Sequence(look.group)
        .Append(TweenFade(look.group, 1, 0.2f).From(0.0f))
        .Join(PopIn(look.ribbon, 0, 0.3f))
        .Join(PopIn(look.prize, 0.1f, 0.4f).OnStart(&look.confetti, &ParticleEmitter::Play))
        .Join(PopIn(look.button, 0.25f, 0.25f));
}

Tween Leave(const Look& look)
{
    // This comes first, so that the claim button takes no second tap while it shrinks.
    look.group.SetInteractable(false);
    // The fade begins at 0.22 seconds, when the button is already gone, and ends at 0.47, after
    // the prize has shrunk at 0.35.
    return Sequence(look.group)
        .Append(TweenScale(look.button, 0, 0.2f).SetEase(Ease::InBack))
        .Join(TweenScale(look.ribbon, 0, 0.25f).SetEase(Ease::InBack))
        .Join(TweenScale(look.prize, 0, 0.35f).SetEase(Ease::InBack))
        .Join(TweenFade(look.group, 0, 0.25f).SetDelay(0.22f));
}

GameObject& AddPrize(GameObject& parent, PopupGeneralReward& popup)
{
    // A point without size: the parts are laid out around it, and scaling it scales them together.
    GameObject& prize = AddObject(parent, "Prize", {{0, 60}, {0, 0}});
    AddRays(prize, Theme::GOLD.WithAlpha(0.75f), {{0, 0}, {1040, 1040}});
    AddImage(prize, "Glow", "Art/Effects/glow", {{0, 0}, {820, 820}}, Theme::GOLD.WithAlpha(0.7f));

    // The icons lie on one spot, and the popup gets each in its own field to tell them apart.
    const auto icon = [&prize](std::string name, Sprite sprite, float side) -> GameObject& {
        return AddImage(prize, std::move(name), std::move(sprite), {{0, 0}, Vec2{side}}).Object();
    };
    popup.GO_CoinIcon = icon("CoinIcon", "Art/Items/coins", 460);
    popup.GO_BombIcon = icon("BombIcon", "Art/Items/bomb", 400);
    popup.GO_FanIcon = icon("FanIcon", "Art/Items/fan", 400);
    popup.GO_BulbIcon = icon("BulbIcon", "Art/Items/hint", 400);
    popup.GO_Sticker = icon("Sticker", {}, 540);

    Box plate = Theme::Card();
    plate.radius = Theme::ROUND;
    GameObject& amount = AddBox(prize, "Amount", plate, {{0, -300}, {320, 136}}).Object();
    popup.txt_quantity = AddLabel(amount, "Quantity", Theme::Ink(84), {{0, 5}, {260, 110}});
    return prize;
}

PopupGeneralReward& BuildRewardPopup(GameObject& object)
{
    auto& popup = object.Fill().Add<PopupGeneralReward>();
    GameObject& layer = AddLayer(object, "Canvas", SortingOrder::REWARD);
    // Opaque, because the next popup of the queue opens behind it and would show through.
    AddBox(layer, "Backdrop", {.fill = {Theme::VIOLET.lip, Theme::INK}}, Inside(-8, -8)).SetRaycastTarget(true);

    GameObject& prize = AddPrize(layer, popup);
    Label& title = AddRibbon(layer, Theme::ORANGE, {{0, 560}, {700, 160}}, "rewardTitle");
    Button& claim = AddButton(layer, "ClaimButton", Theme::GREEN, {{0, -520}, {560, 164}}, "rewardClaim").button;
    claim.onClick.Add(&popup, &PopupGeneralReward::ClaimReward);

    // AddRibbon returns the title's label, so the ribbon that has to scale is its parent. Look
    // holds references, so the callbacks may run only while these objects exist.
    const Look look{layer.Add<CanvasGroup>(), *title.Object().Parent(), prize, claim.Object(),
                    AddParticles(layer, "Confetti", Confetti(48), {{0, 160}, {240, 80}})};
    popup._animator = object.Add<Animator>();
    popup._animator->DefineEntry([look] { return Enter(look); });
    popup._animator->DefineTrigger("exit", [look] { return Leave(look); });
    return popup;
}
} // namespace

Template<PopupGeneralReward> RewardPopupTemplate()
{
    return {"RewardPopup", BuildRewardPopup};
}
} // namespace Scenes
