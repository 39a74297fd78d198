/*
 * Assembles the screen shown when a level is completed, on a layer above the game. The background
 * at dusk and the banner lie directly on the layer, while the window with the result card and the
 * buttons is in the play area. The LevelCompletedScreen gets references to all of these, and they
 * start inactive for it to bring in. The ledger must be in place before the card is built, because
 * the panels take it from the screen.
 */
#include "scenes/results/ResultScreen.h"

#include "engine/Tweens.h"
#include "scenes/common/Background.h"
#include "scenes/game/GameLayout.h"
#include "scenes/results/BackgroundUnlockPopup.h"
#include "scenes/results/DailyStrip.h"
#include "scenes/results/ResultPanels.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Effects.h"
#include "ui/Animator.h"
#include "ui/Canvas.h"
#include "ui/StackLayout.h"

namespace Scenes
{
namespace
{
// 950, which leaves 55 at each side of a panel.
constexpr float CARD_WIDTH = RESULT_PANEL_WIDTH + 110;

GameObject& AddBanner(GameObject& layer)
{
    GameObject& banner = AddObject(layer, "LevelCompletedBanner", {{0, -60}, {0, 0}});
    banner.SetActive(false);
    AddImage(banner, "Glow", "Art/Effects/glow", {{0, 100}, Vec2{1500}}, Color::Hex(0xFFF3C4));
    AddRays(banner, Theme::GOLD.WithAlpha(0.85f), {{0, 60}, Vec2{1300}});
    ParticleEmitter& confetti = AddParticles(banner, "Confetti", Confetti(70), {{0, 60}, {600, 80}});

    // The animation needs the stars after this function has ended, so it captures this list by
    // value.
    std::vector<Ref<GameObject>> stars;
    for (const float place : {-1.0f, 0.0f, 1.0f})
    {
        // 0 for the middle star and 1 for the outer ones. The middle one is 270 in size at a
        // height of 222; the others are 200 at 172, tilted by 14 in opposite directions.
        const float outer = std::abs(place);
        const Spot spot{{place * 220, 222 - outer * 50}, Vec2{270 - outer * 70}};
        stars.emplace_back(AddImage(banner, "Star", "Art/Items/star", spot).Object())->SetRotation(-14 * place);
    }
    AddRibbon(banner, Theme::VIOLET, {{0, 0}, {860, 220}}, "resultBanner");

    banner.Add<Animator>().DefineEntry([&confetti, stars] {
        // The confetti starts after 0.15 seconds, and the stars then grow one after another for
        // 0.22 each, so the last is done at 0.81.
        Sequence entry(confetti);
        entry.AppendInterval(0.15f).AppendCallback(&confetti, &ParticleEmitter::Play);
        for (const Ref<GameObject>& star : stars)
            entry.Append(TweenScale(*star, 1, 0.22f).From(0.0f).SetEase(Ease::OutBack));
        return entry;
    });
    return banner;
}

/// The background once more, at dusk: it hides the board and leaves the scenery.
Image& AddDusk(GameObject& layer)
{
    Image& dusk = AddBackground(layer);
    dusk.Object().SetName("Dimmer");
    dusk.SetColor(Color::Hex(0x454A86));
    dusk.Object().SetActive(false);
    return dusk;
}

/// It is only as tall as the panels that have come in so far, so it is never half empty.
void AddResultCard(GameObject& window, LevelCompletedScreen& screen)
{
    GameObject& card = AddCard(window, "Card", {{0, 0}, {CARD_WIDTH, 0}}).Object();
    // The ribbon comes first in the stack and is 168 high, so starting at -84 puts half of it
    // above the card's upper edge.
    card.Add<StackLayout>(-84.0f, 28.0f, 64.0f);
    screen._levelWonText = AddRibbon(card, Theme::VIOLET, {{0, 0}, {700, 168}});
    // Over the rays of the medal below it.
    screen._levelWonText->Object().Parent()->Add<Canvas>(GameLayout::RESULT_ORDER + 1);

    // The panels stack in the order they are added here, whatever order they are shown in. The
    // secret words need the score panel from the line before.
    WinLedger& ledger = *screen._ledger;
    screen._scoreProgress = AddScorePanel(card, ledger);
    screen._secretWordsObject = AddSecretWordTally(card, ledger, *screen._scoreProgress);
    screen._coinsObject = AddCoinStreakPanel(card, ledger);
    screen._dailyProgress = AddDailyStrip(card, {0, 0});
    // The strip is built active, unlike the other panels, so it is hidden and given its pop-in
    // here.
    PopInWhenShown(screen._dailyProgress->Object());
}

GameObject& AddWindow(GameObject& parent, LevelCompletedScreen& screen)
{
    // Its own stack holds the card and the button below it, so the button moves down as the card
    // grows.
    GameObject& window = AddObject(parent, "ResultWindow", {{0, -80}, {CARD_WIDTH, 0}});
    window.SetActive(false);
    window.Add<StackLayout>(0.0f, 64.0f, 0.0f);
    AddResultCard(window, screen);

    const TextButton next = AddButton(window, "NextLevelButton", Theme::GREEN, {{0, 0}, {780, 206}});
    // Made without a caption; the screen receives the label and can set the text.
    next.button.onClick.Add(&screen, &LevelCompletedScreen::NextLevel);
    PopInWhenShown(next.button.Object());
    screen._nextLevel = next.button;
    screen._nextLevelText = next.label;
    return window;
}

Button& AddMenuButton(GameObject& playArea)
{
    Button& button = AddIconButton(playArea, "MenuButton", Theme::BLUE, "Art/Icons/back", GameLayout::BACK).button;
    button.Object().Add<Canvas>();
    button.Object().SetActive(false);
    return button;
}
} // namespace

LevelCompletedScreen& AddResultScreen(GameObject& root, Button& coinsButton)
{
    GameObject& layer = AddLayer(root, "LevelCompletedScreen", GameLayout::RESULT_ORDER);
    auto& screen = layer.Add<LevelCompletedScreen>();
    // Before the panels, so that it settles ahead of their emitters when the scene ends.
    screen._ledger = layer.Add<WinLedger>();
    screen._victorySFX = "Audio/Effects/victory";
    screen._backgroundUnlock = BackgroundUnlockTemplate();
    screen._background = AddDusk(layer);
    screen._levelCompletedObject = AddBanner(layer);

    GameObject& playArea = AddPlayArea(layer);
    // The group covers the window and the menu button together, but not the dusk and the banner,
    // which lie outside the play area.
    screen._canvasGroup = playArea.Add<CanvasGroup>();
    screen._window = AddWindow(playArea, screen);
    screen._menuButton = AddMenuButton(playArea);
    screen._coinsButton = coinsButton;
    // This button was made by the caller and stands outside the layer. Like the menu button it
    // gets a canvas of its own, with no order given here, so it shouldn't bring one along.
    coinsButton.Object().Add<Canvas>();
    return screen;
}
} // namespace Scenes
