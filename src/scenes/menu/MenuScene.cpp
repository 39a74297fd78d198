/*
 * Builds the menu scene: the popups first, then a layer that carries a MenuManager, and on it the
 * title, the score and the buttons. Each helper makes its part of the tree and stores references
 * to it in the menu's fields, which is how the manager later reaches what it has to change.
 * Buttons that the manager answers go through Connect, while the promotion button calls a
 * component of its own. The parts in the middle hang from shares of the height, the others from
 * the edges and corners.
 */
#include "engine/Application.h"
#include "engine/Tweens.h"
#include "game/menu/BackgroundPan.h"
#include "game/menu/DisableIfNoChild.h"
#include "game/menu/MenuManager.h"
#include "game/menu/PlayButtonText.h"
#include "game/menu/RemoteMoreGames.h"
#include "game/menu/RotateUI.h"
#include "game/player/DataAcces.h"
#include "game/popups/PopUpDailyGameMode.h"
#include "game/popups/PopUpDailyLogin.h"
#include "game/popups/PopUpExit.h"
#include "game/popups/PopupSettings.h"
#include "packages/localization/SetText.h"
#include "platform/AppConfig.h"
#include "scenes/Scenes.h"
#include "scenes/common/Background.h"
#include "scenes/common/CoinCounter.h"
#include "scenes/common/SceneManagers.h"
#include "scenes/menu/CollectionsBook.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/menu/Title.h"
#include "scenes/widgets/Buttons.h"
#include "ui/Animator.h"
#include "ui/Layout.h"

namespace Scenes
{
namespace
{
/// A point on the screen's upright middle line, as a share of its height: a taller screen spreads the menu out.
constexpr Anchors AtHeight(float share)
{
    // Both anchor corners are the same point, so an object keeps its own size and only its place
    // follows the screen. With 0.24 on an area 2000 high, that point is 480 above the bottom.
    return {{0.5f, share}, {0.5f, share}};
}

/// Makes a button report its tap under that name, and then act.
void Connect(Button& button, MenuManager& menu, const std::string& name, void (MenuManager::*action)())
{
    // The lambda owns the finished string, because name may be a temporary that is gone when the
    // tap comes. For "play" the report says "play-menu".
    button.onClick.Add(&menu, [&menu, tap = name + "-menu"] { menu.FirebaseButtonTapEvent(tap); });
    button.onClick.Add(&menu, action);
}

void AddAnimatedTitle(GameObject& playArea, MenuManager& menu)
{
    // Title holds references to scene objects, so the trigger below binds to the logo itself and
    // may outlive this local.
    const Title title = AddTitle(playArea);
    menu.tf_TitleArea = title.area;
    menu.tittleAnimator = title.logo.Add<Animator>();
    menu.tittleAnimator->DefineTrigger("Open", [&logo = title.logo] {
        // On a launch's first visit the logo is there already, left by the loader.
        return DataAcces::GetMenuShown() ? TweenScale(logo, 1, 0.5f).From(0.0f).SetEase(Ease::OutBack)
                                         : PunchScale(logo, 0.08f, 0.6f, 4, 0.4f);
    });
}

void AddScore(GameObject& playArea, MenuManager& menu)
{
    GameObject& area = AddObject(playArea, "ScoreArea", {{0, 0}, {660, 270}, AtHeight(0.515f)});
    menu.tf_scoreArea = area;

    // The rays and the badge both take their place from this centre, so they stay together when it
    // is moved.
    constexpr Vec2 BADGE{-205, 0};
    AddImage(area, "Rays", "Art/Effects/rays", {BADGE + Vec2{0, 12}, {440, 440}}).Object().Add<RotateUI>();

    Box plate = Theme::Flat(Theme::INK, Theme::ROUND);
    plate.outline = 6;
    plate.outlineColor = Theme::PAPER;
    // Across the area the plate runs from -240 to 320 and the badge from -345 to -65, so the badge
    // covers the plate's left end. The labels are shifted by 54 to begin about where the badge
    // stops.
    GameObject& pill = AddBox(area, "Plate", plate, {{40, 8}, {560, 164}}).Object();
    TextStyle title = Theme::Light(42);
    title.color = Theme::GOLD;
    menu._scoreRank = AddLabel(pill, "Rank", title, {{54, 36}, {330, 56}}).Object().Add<Fennrook::SetText>();
    menu._score = AddLabel(pill, "Score", Theme::Light(68), {{54, -28}, {330, 80}});

    menu._rank = AddImage(area, "RankBadge", {}, {BADGE, {280, 280}});
    // The steps are the borders between ranks, so there is one picture more than there are steps:
    // three steps need rank0 to rank3. The index in _ranks is the rank.
    for (std::size_t rank = 0; rank <= menu._scoreSteps.size(); ++rank)
        menu._ranks.emplace_back("Art/Ranks/rank" + std::to_string(rank));
}

void AddDailyButton(GameObject& playArea, MenuManager& menu)
{
    constexpr Vec2 SIZE{660, 164};
    // The daily, play and small buttons share the height 0.24 and differ only in their offsets, so
    // they move as one group. Here the button spans 176 to 340 above that point, and the rim of
    // the play button ends at 141.
    GameObject& area = AddObject(playArea, "DailyArea", {{0, 258}, SIZE, AtHeight(0.24f)});
    menu.tf_PlayDailyButtonArea = area;

    // Makes one complete button. The two looks lie on the same spot with the same caption and
    // action, and differ in palette and icon, so the state is changed by activating one and
    // deactivating the other.
    const auto addLook = [&](const Theme::Palette& palette, const Sprite& icon) -> GameObject& {
        const auto [button, caption] = AddButton(area, "DailyButton", palette, {{0, 0}, SIZE}, "dailyGamemode", icon);
        caption.SetFontSize(60);
        Connect(button, menu, "daily", &MenuManager::PressPlayDaily);
        return button.Object();
    };
    menu.dailyAvailable = addLook(Theme::ORANGE, "Art/Icons/calendar");
    menu.dailyCompleted = addLook(Theme::BLUE, "Art/Icons/check");
    menu.dailyCompleted->SetActive(false);

    const Box disc{.radius = Theme::ROUND, .fill = {Theme::RED.top, Theme::RED.bottom}, .outline = 5};
    // A child of the area and not of either look, so it doesn't vanish with the look that is
    // switched off. Its centre is 30 in and 18 down from the corner, which lets it stick out by 2
    // at the right and 14 at the top.
    GameObject& dot = AddBox(area, "DailyDot", disc, {{-30, -18}, {64, 64}, Anchor::TopRight}).Object();
    AddLabel(dot, "Mark", Theme::Light(42), Inside(), "!");
    menu._DailyProgressNotification = dot;
}

void AddPlayButton(GameObject& playArea, MenuManager& menu)
{
    constexpr Vec2 SIZE{780, 216};
    GameObject& area = AddObject(playArea, "PlayButtonArea", {{0, 20}, SIZE, AtHeight(0.24f)});
    menu.tf_PlayButtonArea = area;

    // Without the rim the button would be green on green in front of the meadow and the forest.
    Box rim = Theme::Card();
    rim.radius = Theme::ROUND;
    rim.lip = 6;
    // It goes in before the button, to lie beneath it. The extra size shows 13 at each side and 13
    // above, but 19 below, where the lip of 6 needs its room.
    AddBox(area, "Rim", rim, {{0, -3}, SIZE + Vec2{26, 32}});

    const TextButton play = AddButton(area, "PlayButton", Theme::GREEN, {{0, 0}, SIZE});
    Box face = Theme::Candy(Theme::GREEN, Theme::ROUND);
    // The button lies on the rim, so its face is drawn again without a shadow that would fall
    // there.
    face.shadowColor = Color::Clear();
    play.button.face->SetBox(face);
    play.label.Object().Add<PlayButtonText>();
    Connect(play.button, menu, "play", &MenuManager::PressPlay);
}

void AddSmallButtons(GameObject& playArea, MenuManager& menu)
{
    GameObject& row = AddObject(playArea, "SmallButtons", {{0, -196}, {780, 128}, AtHeight(0.24f)});
    row.Add<RowLayout>(32.0f);
    row.Add<DisableIfNoChild>();
    menu.tf_HorizontalLayoutArea = row;

    // The row layout places its children, so the position given here is only a filler.
    const TextButton book =
        AddButton(row, "CollectionsButton", Theme::VIOLET, {{0, 0}, {520, 128}}, "menuCollections", "Art/Icons/book");
    book.label.SetFontSize(48);
    Connect(book.button, menu, "collections", &MenuManager::PressStickers);
}

void AddTopButtons(GameObject& playArea, MenuManager& menu)
{
    // Stretched over the full width by its anchor, hence the width of 0. It is 200 high, and the
    // settings button sits 100 down, at its middle.
    GameObject& bar = AddObject(playArea, "TopButtons", {{0, -100}, {0, 200}, Anchor::TopEdge});
    menu.tf_TopButtonArea = bar;

    const IconButton settings = AddIconButton(bar, "SettingsButton", Theme::BLUE, "Art/Icons/settings",
                                              {{100, -100}, {120, 128}, Anchor::TopLeft});
    Connect(settings.button, menu, "settings", &MenuManager::PressSettings);
    AddCoinCounter(bar, "home");
}

void AddBottomButtons(GameObject& playArea, MenuManager& menu)
{
    const IconButton rate = AddIconButton(playArea, "RateButton", Theme::BLUE, "Art/Icons/star",
                                          {{108, 112}, {136, 144}, Anchor::BottomLeft});
    Connect(rate.button, menu, "rate", &MenuManager::PressRate);
    menu.tf_Rate = rate.button.Object();

    Box frame = Theme::Card();
    frame.radius = 38;
    Button& button = AddBlankButton(playArea, "PromotionButton", frame, {{-116, 120}, {152, 162}, Anchor::BottomRight});
    // The picture starts empty, and the component holds a default image and link. The tap goes
    // straight to the component without Connect, so no menu tap event is reported from here.
    auto& promotion = button.Object().Add<RemoteMoreGames>();
    promotion.imgJuego = AddImage(*button.content, "Picture", {}, Inside(12, 12));
    promotion.m_defaultCrossPromoImage_Android = "Art/Promo/default";
    promotion.m_defaultCrossPromoLink_Android = Services().config.links.crossPromotion;
    button.onClick.Add(&promotion, &RemoteMoreGames::ClickBoton);
    menu.tf_MoreGames = button.Object();
}
} // namespace

void BuildMenu(GameObject& root)
{
    PopUpManager_Lettergrid& popups = AddSceneManagers(root);
    popups._popUpSettings = AddSettingsPopup(root);
    popups.popUpDailyLogin = AddDailyLoginPopup(root);
    popups._PopUpDailyGameMode = AddDailyPuzzlePopup(root);
    popups._PopUpCollections = AddCollectionsBook(root);
    popups._PopUpExit = AddExitPopup(root);

    GameObject& screen = AddLayer(root, "Menu", 0);
    // The manager has to exist before the helpers run, since each of them writes into its fields.
    auto& menu = screen.Add<MenuManager>();
    menu._MenuMusic = "Audio/Music/menu";
    menu.tittleDelay = 0;
    menu.tf_Background = AddBackground(screen).Object().Add<BackgroundPan>();

    GameObject& playArea = AddPlayArea(screen);
    AddAnimatedTitle(playArea, menu);
    AddScore(playArea, menu);
    AddDailyButton(playArea, menu);
    AddPlayButton(playArea, menu);
    AddSmallButtons(playArea, menu);
    AddTopButtons(playArea, menu);
    AddBottomButtons(playArea, menu);
}
} // namespace Scenes
