/*
 * Builds what house ads look like: a banner strip at the bottom of the screen, with a folding
 * panel above it if asked, and a full-screen cover that may pay a reward. Both take picture and
 * text from one table of tips, chosen by number. The cover's behaviour is in HouseAdCover, which
 * gets from here the parts that it animates, and its Close is tied to the buttons.
 */
#include "desktop/ads/HouseAdLooks.h"

#include "scenes/widgets/PopupFrame.h"

namespace Desktop
{
using namespace Scenes;

namespace
{
struct Tip
{
    const char* textCode;
    const char* art;
    // The folding panel and the cover's backdrop use only its lip colour, the ribbon the whole
    // palette, and the banner strip none of it.
    Theme::Palette palette;
};

// A new tip needs only a row here, since TipAt asks the array for its length. The palettes take
// turns, but with seven rows the last and the first are both blue.
constexpr Tip TIPS[] = {
    {"tipDirections", "Art/Logo/icon", Theme::BLUE}, {"tipHint", "Art/Overlays/hint", Theme::VIOLET},
    {"tipDaily", "Art/Items/calendar", Theme::BLUE}, {"tipSecretWords", "Art/Overlays/secret", Theme::VIOLET},
    {"tipFan", "Art/Items/fan", Theme::BLUE},        {"tipBomb", "Art/Overlays/bomb", Theme::VIOLET},
    {"tipLogin", "Art/Items/gift", Theme::BLUE},
};

const Tip& TipAt(std::size_t number)
{
    // The number grows without regard to the table and wraps here: 16 gives row 2, "tipDaily".
    return TIPS[number % std::size(TIPS)];
}

/// A surface that keeps touches from what lies under it.
GameObject& AddBackdrop(GameObject& parent, std::string name, const Gradient& fill, const Spot& spot)
{
    Image& backdrop = AddBox(parent, std::move(name), {.fill = fill}, spot);
    backdrop.SetRaycastTarget(true);
    return backdrop.Object();
}

// Takes the style by value and changes only wrapping, alignment and line height, so size and
// colour stay the caller's.
TextStyle TipStyle(TextStyle style, Align align)
{
    style.wrap = true;
    style.align = align;
    style.lineHeight = 1.15f;
    return style;
}

void AddHouseAdMark(GameObject& parent, Align align, const Spot& spot)
{
    AddText(parent, "houseAd", {.size = 32, .color = Theme::GOLD, .align = align}, spot);
}

void AddFoldingPanel(GameObject& layer, const Tip& tip)
{
    constexpr float HEIGHT = 400;
    // The centre is half the height above the strip, less 2, so the panel's lower edge lies 2
    // below the strip's top and no gap shows between them.
    GameObject& panel = AddBackdrop(layer, "Panel", {tip.palette.lip, Theme::INK},
                                    {{0, Theme::BANNER_HEIGHT + HEIGHT / 2 - 2}, {16, HEIGHT}, Anchor::BottomEdge});
    GameObject& area = AddPlayArea(panel);
    AddImage(area, "Art", tip.art, {{-350, 0}, {300, 300}});
    AddText(area, tip.textCode, TipStyle(Theme::Light(50), Align::Start), {{160, -30}, {660, 260}});
    // Folding switches off the panel alone. The strip is its neighbour in the layer and stays.
    AddIconButton(area, "CollapseButton", Theme::BLUE, "Art/Icons/chevron_down",
                  {{-80, -70}, {100, 108}, Anchor::TopRight})
        .button.onClick.Add(&panel, [&panel] { panel.SetActive(false); });
}

/// Counts down to the reward, and then gives way to `wayOn`.
void AddRewardMeter(GameObject& area, HouseAdCover& cover, GameObject& wayOn)
{
    // The meter reaches from -760 to -600 and the continue button from -800 to -640. They overlap,
    // so only one of them may be visible at a time.
    GameObject& meter = AddObject(area, "RewardMeter", {{0, -680}, {760, 160}});
    AddText(meter, "watchForReward", Theme::Light(44), {{0, 52}, {900, 60}});
    const ProgressBar bar = AddProgressBar(meter, "Countdown", Theme::ORANGE, {{0, -32}, {760, 68}});
    // Setting this is what makes the cover count down. The label must be set along with it, since
    // the countdown writes to both.
    cover.progress = bar.fill;
    cover.secondsLeft = bar.label;

    TextStyle gold = Theme::Light(48);
    gold.color = Theme::GOLD;
    GameObject& earned = AddText(area, "rewardEarned", gold, {{0, -570}, {900, 64}}).Object();

    // The captured names are references to scene objects, not to locals of this function, so the
    // copy that the event keeps still works after the return.
    const auto showEarned = [&meter, &earned, &wayOn](bool isEarned) {
        meter.SetActive(!isEarned);
        earned.SetActive(isEarned);
        wayOn.SetActive(isEarned);
    };
    // Until the reward is earned there is no continue button. The close button works from the
    // start, and leaving by it early pays nothing.
    showEarned(false);
    cover.onRewarded.Add(&cover, [showEarned] { showEarned(true); });
}
} // namespace

void BuildHouseBanner(GameObject& object, std::size_t tip, bool collapsible)
{
    GameObject& layer = AddLayer(object.Fill(), "HouseBanner", SortingOrder::BANNER);
    // The panel takes the next tip, so that it never repeats the strip's. If the strip shows the
    // last row, the panel wraps round to the first.
    if (collapsible)
        AddFoldingPanel(layer, TipAt(tip + 1));

    // A centre at half the banner's height puts the strip's lower edge on the bottom of the
    // screen.
    GameObject& strip = AddBackdrop(layer, "Strip", {Theme::INK, Theme::NIGHT},
                                    {{0, Theme::BANNER_HEIGHT / 2}, {16, Theme::BANNER_HEIGHT}, Anchor::BottomEdge});
    GameObject& area = AddPlayArea(strip);
    AddImage(area, "Art", TipAt(tip).art, {{-455, 0}, {116, 116}});
    AddHouseAdMark(area, Align::Start, {{70, 44}, {880, 42}});
    AddText(area, TipAt(tip).textCode, TipStyle({.size = 34}, Align::Start), {{70, -22}, {880, 86}});
}

// Returns the cover so that the caller can listen for its reward and its closing.
HouseAdCover& BuildHouseCover(GameObject& object, std::size_t tip, bool rewarded)
{
    const Tip& shown = TipAt(tip);
    GameObject& layer = AddLayer(object.Fill(), "HouseCover", SortingOrder::FULL_SCREEN_AD);
    auto& cover = object.Add<HouseAdCover>();
    // The cover's update writes to the group and the rays without asking whether they are set, so
    // every cover needs both. Only the progress bar may be left out.
    cover.group = object.Add<CanvasGroup>();

    AddBackdrop(layer, "Backdrop", {shown.palette.lip, Theme::NIGHT}, Inside(-8, -8));
    GameObject& area = AddPlayArea(layer);
    cover.rays =
        AddImage(area, "Rays", "Art/Effects/rays", {{0, 370}, {1100, 1100}}, Theme::WHITE.WithAlpha(0.3f)).Object();
    AddImage(area, "Art", shown.art, {{0, 370}, {520, 520}});

    GameObject& card = AddCard(area, "Card", {{0, -270}, {PopupFrame::WIDTH, 420}}).Object();
    // The ribbon is centred on the card's top edge, so its lower 65 hang into the card. The text
    // sits 24 below the middle to make room.
    AddRibbon(card, shown.palette, {{0, 0}, {480, 130}, Anchor::Top}, "tipTitle");
    AddText(card, shown.textCode, TipStyle(Theme::Ink(58), Align::Centre), {{0, -24}, {800, 270}});

    GameObject& mark = AddBox(area, "Mark", Theme::Pill(), {{240, -100}, {400, 80}, Anchor::TopLeft}).Object();
    AddImage(mark, "Icon", "Art/Icons/ad", {{54, 2}, {48, 48}, Anchor::Left}, Theme::GOLD);
    AddHouseAdMark(mark, Align::Centre, {{30, 0}, {280, 60}});

    AddIconButton(area, "CloseButton", Theme::RED, "Art/Icons/close", {{-100, -100}, {112, 120}, Anchor::TopRight})
        .button.onClick.Add(&cover, &HouseAdCover::Close);
    Button& wayOn = AddButton(area, "ContinueButton", Theme::GREEN, {{0, -720}, {640, 160}}, "backToGame").button;
    wayOn.onClick.Add(&cover, &HouseAdCover::Close);
    // Comes last because the meter takes over the continue button, which must exist by then, and
    // hides it until the reward.
    if (rewarded)
        AddRewardMeter(area, cover, wayOn.Object());
    return cover;
}
} // namespace Desktop
