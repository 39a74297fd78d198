/*
 * Builds the daily login popup from a table of seven rewards: a calendar with a slot for each day,
 * and one claim button beneath. Each slot carries three looks, for a reward that is due, claimed
 * or still locked, and hands them to its DailyLoginReward. The popup collects the captions and
 * rewards in parallel lists indexed by day, so the slots must be added in day order.
 */
#include "game/popups/DailyLoginReward.h"
#include "game/popups/PopUpDailyLogin.h"
#include "scenes/common/GamePopups.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/widgets/Effects.h"

namespace Scenes
{
namespace
{
struct LoginDay
{
    DailyLoginRewardType reward;
    const char* picture;
};

// The last entry takes the wide slot, and the two rows above it have room for six. An eighth day
// would need a new layout, as its third row would run into the wide slot.
constexpr LoginDay WEEK[] = {
    {{ConsumableType::coin, 25}, "Art/Items/coin"},   {{ConsumableType::hint, 1}, "Art/Items/hint"},
    {{ConsumableType::coin, 50}, "Art/Items/coin"},   {{ConsumableType::fan, 1}, "Art/Items/fan"},
    {{ConsumableType::coin, 75}, "Art/Items/coin"},   {{ConsumableType::bomb, 1}, "Art/Items/bomb"},
    {{ConsumableType::coin, 150}, "Art/Items/coins"},
};

/// Where a slot and the three things on it lie.
struct SlotLayout
{
    Spot slot;
    Spot caption;
    Spot picture;
    Spot quantity;
    float quantitySize;
};

/// Two rows of three, and the last day across the whole width.
SlotLayout LayOutSlot(int day)
{
    if (day == std::ssize(WEEK) - 1)
        return {{{0, -688}, {826, 204}, Anchor::Top},
                {{-262, 0}, {230, 60}},
                {{0, 0}, {220, 176}},
                {{262, 0}, {230, 90}},
                66};

    // Day 4 gives column 0 and row 1, so its slot is centred at x 0 and y -428. The steps of 282
    // and 292 leave 20 between slots, and three across span 826, the width of the last one.
    const Vec2 cell{day % 3 - 1, day / 3};
    return {{{cell.x * 282, -136 - cell.y * 292}, {262, 272}, Anchor::Top},
            {{0, 96}, {200, 52}},
            {{0, 0}, {128, 128}},
            {{0, -96}, {200, 56}},
            44};
}

GameObject& AddDueLook(GameObject& slot, const Spot& picture)
{
    Box frame = Theme::Inset();
    frame.fill = {Color::Hex(0xFFF6D6), Color::Hex(0xFFE6A3)};
    frame.outline = 8;
    frame.outlineColor = Theme::ORANGE.bottom;
    frame.shadowBlur = 20;
    frame.shadowColor = Theme::ORANGE.top.WithAlpha(0.6f);
    GameObject& look = AddBox(slot, "ToClaim", frame, Inside(-4, -4)).Object();
    // The rays are a square of twice the picture's height, held to the slot's: 256 on an ordinary
    // day, and 204 instead of 352 on the last.
    AddRays(look, Theme::ORANGE.top, {picture.position, Vec2{std::min(picture.size.y * 2, slot.GetSize().y)}});
    return look;
}

/// Lies over the slot's content, and pales it.
GameObject& AddClaimedLook(GameObject& slot)
{
    Image& veil = AddBox(slot, "Claimed", Theme::Inset(), Inside());
    veil.SetAlpha(0.6f);
    AddImage(veil.Object(), "Check", "Art/Marks/check", {{-28, -28}, {68, 68}, Anchor::TopRight});
    return veil.Object();
}

// The due look is added first to lie behind the caption and picture, and the claimed veil after
// them to cover them. No look is switched off here. Days count from 0 in the code, but from 1 in
// the object's name.
void AddSlot(GameObject& calendar, int day, PopUpDailyLogin& popup)
{
    const auto& [reward, picture] = WEEK[day];
    const SlotLayout layout = LayOutSlot(day);
    GameObject& object = AddBox(calendar, "Day" + std::to_string(day + 1), Theme::Inset(), layout.slot).Object();

    auto& slot = object.Add<DailyLoginReward>();
    slot._day = day;
    slot.GO_ToClaim = AddDueLook(object, layout.picture);
    // The caption is left empty for the popup, which gets the label at the index of its day.
    popup._dayTexts.emplace_back(AddLabel(object, "Caption", Theme::Ink(layout.caption.size.y * 0.7f), layout.caption));
    AddImage(object, "Picture", picture, layout.picture);
    AddLabel(object, "Quantity", Theme::Ink(layout.quantitySize), layout.quantity,
             "x" + std::to_string(reward.Quantity));
    slot.GO_Claimed = AddClaimedLook(object);
    slot.GO_ToAchieve =
        AddImage(object, "ToAchieve", "Art/Icons/lock", {{-30, -32}, {34, 34}, Anchor::TopRight}, Theme::SLATE.top)
            .Object();
    popup._RewardsByDay.push_back(reward);
}
} // namespace

PopUpDailyLogin& AddDailyLoginPopup(GameObject& parent)
{
    auto& popup = AddGamePopup<PopUpDailyLogin>(parent, "DailyLoginPopup", 1180, Theme::ORANGE, "loginTitle");
    GameObject& window = *popup.tf_Window;

    // A point without size, from which the slots measure their places.
    GameObject& calendar = AddObject(window, "Calendar", {{0, -PopupFrame::CONTENT_TOP}, {0, 0}, Anchor::Top});
    for (int day = 0; day < std::ssize(WEEK); ++day)
        AddSlot(calendar, day, popup);

    AddButton(window, "ClaimButton", Theme::GREEN, {{0, 142}, {520, 156}, Anchor::Bottom}, "loginClaim")
        .button.onClick.Add(&popup, &PopUpDailyLogin::ClaimReward);
    return popup;
}
} // namespace Scenes
