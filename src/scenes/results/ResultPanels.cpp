/*
 * Builds the panels that the result card shows one after another: the score with its medal, the
 * secret words and the coin streak. All three read from the same WinLedger, and the secret words
 * also hold the score panel, which must therefore be made first. Their objects start out inactive,
 * and the functions only assemble them and fill in the fields that the panel components work with.
 * Repeated pieces such as the sunken field, the coin burst and the pop-in come from shared
 * helpers.
 */
#include "scenes/results/ResultPanels.h"

#include "engine/Tweens.h"
#include "scenes/game/GameLayout.h"
#include "scenes/widgets/Effects.h"
#include "ui/Animator.h"
#include "ui/Canvas.h"
#include "ui/StackLayout.h"

namespace Scenes
{
namespace
{
constexpr Vec2 LINE{RESULT_PANEL_WIDTH - 60, 56};

/// A sunken field under a heading, as tall as what is put on it.
GameObject& AddField(GameObject& card, std::string name, std::string headingCode)
{
    // The height of 0 is only a start, since the stack layout sets it from the contents.
    GameObject& field = AddBox(card, std::move(name), Theme::Inset(), {{0, 0}, {RESULT_PANEL_WIDTH, 0}}).Object();
    field.SetActive(false);
    field.Add<StackLayout>(26.0f, 10.0f, 26.0f);
    AddText(field, std::move(headingCode), Theme::Muted(44), {{0, 0}, LINE});
    return field;
}

// Sets how the coins look and fly, but starts nothing. A larger stagger spreads a burst out: the
// slots use 0.07 and the purse 0.025.
ParticleEmitter& AddCoinBurst(GameObject& parent, float stagger)
{
    ParticleEmitter& coins = AddParticles(parent, "Coins",
                                          {.sprite = "Art/Items/coin",
                                           .stagger = stagger,
                                           .lifetime = {0.75f, 0.95f},
                                           .size = {62, 78},
                                           .speed = {260, 620},
                                           .spin = {-200, 200}});
    // A canvas of its own gives the coins their own drawing order, apart from the panel that they
    // fly out of.
    coins.Object().Add<Canvas>(GameLayout::FLYING_COINS_ORDER);
    return coins;
}

CanvasGroup& AddScoreArrows(GameObject& panel, Vec2 centre)
{
    GameObject& arrows = AddObject(panel, "ScoreArrows", {centre, {0, 0}, Anchor::Bottom});
    // The score's label reaches 240 to each side and an arrow's inner edge is at 248, so the two
    // just clear each other.
    for (const float x : {-290.0f, 290.0f})
        AddImage(arrows, "Arrow", "Art/Icons/arrow_up", {{x, 0}, Vec2{84}}, Theme::GREEN.bottom);
    // Runs without end between the resting height and 22 above it, for a score at 62 up to 84 and
    // back in half a second. The centre is captured by value, because the parameter is gone by
    // then.
    arrows.Add<Animator>().DefineEntry([&arrows, centre] {
        return TweenMoveY(arrows, centre.y + 22, 0.25f).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
    });
    auto& group = arrows.Add<CanvasGroup>();
    // Hidden by alpha and not by deactivating, so the caller shows the arrows by raising the
    // group's alpha.
    group.SetAlpha(0);
    return group;
}

ParticleStyle RankSparkles()
{
    ParticleStyle style = Sparkles();
    // White would be lost on the card, and slow ones behind the medal.
    style.colors = {Theme::GOLD, Theme::ORANGE.top, Theme::VIOLET.top, Theme::BLUE.top};
    style.burst = 24;
    style.rate = 40;
    style.size = {56, 100};
    style.speed = {360, 620};
    return style;
}

TallySlot& BuildSlot(GameObject& object)
{
    auto& slot = object.Add<TallySlot>();
    // The slot and its check mark both start at scale 0, so they can appear in two steps: first
    // the unknown mark, then the check over it.
    object.SetScale(0);
    // Anchored to shares of the slot, since the layout may give it different sizes. In a slot 100
    // across, the marks are 86 across.
    const Spot disc{{0, 0}, {0, 0}, {Vec2{0.07f}, Vec2{0.93f}}};
    AddImage(object, "Unknown", "Art/Marks/unknown", disc);
    slot._foundMark = AddImage(object, "FoundMark", "Art/Marks/check", disc).Object();
    slot._foundMark->SetScale(0);
    slot._coins = AddCoinBurst(object, 0.07f);
    return slot;
}
} // namespace

// Adds the Animator itself, so it is meant to be called once for an object that has none yet.
void PopInWhenShown(GameObject& object)
{
    object.SetActive(false);
    object.Add<Animator>().DefineEntry(
        [&object] { return TweenScale(object, 1, 0.25f).From(0.0f).SetEase(Ease::OutBack); });
}

ScorePanel& AddScorePanel(GameObject& card, WinLedger& ledger)
{
    // Its room is kept from the start, so that the card opens at the size it will have.
    GameObject& object = AddObject(AddObject(card, "ScoreArea", {{0, 0}, {RESULT_PANEL_WIDTH, 580}}), "ScorePanel");
    // Only the inner object is switched off. The area around it stays active, and that is what
    // keeps the room of 580 free in the card.
    PopInWhenShown(object);
    auto& panel = object.Add<ScorePanel>();
    panel._ledger = ledger;
    // One picture more than there are steps, as on the menu: four steps need rank0 to rank4.
    for (std::size_t rank = 0; rank <= panel._scoreSteps.size(); ++rank)
        panel._ranks.emplace_back("Art/Ranks/rank" + std::to_string(rank));

    // Glow, rays, particles and medal share this centre; the medal itself sits 10 higher.
    const Vec2 medal{0, -184};
    AddImage(object, "Glow", "Art/Effects/glow", {medal, Vec2{520}, Anchor::Top}, Theme::GOLD.WithAlpha(0.6f));
    AddRays(object, Theme::GOLD, {medal, Vec2{560}, Anchor::Top});
    panel._rankParticles = AddParticles(object, "RankParticles", RankSparkles(), {medal, {0, 0}, Anchor::Top});
    panel._rank = AddImage(object, "Rank", {}, {medal - Vec2{0, 10}, Vec2{400}, Anchor::Top});

    const Vec2 score{0, 62};
    panel._progressCategoryText = AddLabel(object, "RankName", Theme::Muted(56), {{0, 156}, {700, 70}, Anchor::Bottom});
    panel._progressText = AddLabel(object, "Score", Theme::Ink(124), {score, {480, 160}, Anchor::Bottom});
    // The arrows get the same centre as the score's label, to stay level with it.
    panel._scoreArrows = AddScoreArrows(object, score);
    return panel;
}

SecretWordTally& AddSecretWordTally(GameObject& card, WinLedger& ledger, ScorePanel& score)
{
    GameObject& field = AddField(card, "SecretWordTally", "resultSecretWords");
    auto& tally = field.Add<SecretWordTally>();
    tally._ledger = ledger;
    tally._score = score;
    tally._secretWordsClip = "Audio/Effects/secret";
    tally._allSecretWordsFoundClip = "Audio/Effects/all_secrets";

    // Slots aren't built here. The tally gets a template to make them from, and a parent whose
    // layout arranges them.
    tally._slot = {"Slot", BuildSlot};
    tally._slotsParent = AddObject(field, "Slots", {{0, 0}, LINE});
    tally._slotsParent->Add<PackedLayout>(112.0f, 160.0f);
    tally._noneNote = AddText(field, "resultNoSecretWords", Theme::Ink(44), {{0, 0}, LINE}).Object();

    TextStyle word = Theme::Ink(48);
    word.color = Theme::VIOLET.bottom;
    word.letterSpacing = 0.06f;
    tally._secretWordText = AddLabel(field, "SecretWord", word, {{0, 0}, LINE + Vec2{0, 4}});
    // Inactive until there is a word to show, and until then the stack gives it no room.
    PopInWhenShown(tally._secretWordText->Object());
    return tally;
}

CoinStreakPanel& AddCoinStreakPanel(GameObject& card, WinLedger& ledger)
{
    GameObject& field = AddField(card, "CoinStreak", "resultCoinStreak");
    auto& panel = field.Add<CoinStreakPanel>();
    panel._ledger = ledger;
    panel._progressSFX = "Audio/Effects/progress";

    GameObject& row = AddObject(field, "Row", {{0, 0}, {LINE.x, 88}});
    // The bar runs from -380 to 290 in a row that reaches 390, and the purse begins at 246,
    // overlapping its end. The label is moved by 45 to undo the bar's own shift of -45.
    const ProgressBar bar = AddProgressBar(row, "Bar", Theme::ORANGE, {{-45, 0}, {LINE.x - 110, 68}});
    bar.label.SetFontSize(44);
    // Under the heading, although the bar makes way for the purse.
    bar.label.Object().SetPosition({45, 0});
    panel._coinsFill = bar.fill;
    panel._coinsText = bar.label;

    GameObject& purse = AddImage(row, "Purse", "Art/Items/coins", {{-66, 18}, Vec2{156}, Anchor::Right}).Object();
    panel._coinsParticles = AddCoinBurst(purse, 0.025f);
    return panel;
}
} // namespace Scenes
