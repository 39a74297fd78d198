/*
 * Fills the bottom row with the spin and the three power-ups and connects them to the board. Every
 * button stands in a slot with its own canvas, which the tutorial receives so that it can deal
 * with the button apart from the rest of the row. A click reaches the spin through BoardEffects
 * and a power-up through PowerUp::Press, while BoardEffects also holds the animators of all four
 * buttons. The tutorial is created first but filled in last, when the objects it refers to exist.
 */
#include "scenes/game/PowerUpRow.h"

#include "engine/Tweens.h"
#include "scenes/game/GameLayout.h"
#include "scenes/game/PowerUpOverlays.h"
#include "scenes/game/TutorialOverlay.h"
#include "scenes/widgets/Buttons.h"
#include "scenes/widgets/Effects.h"

namespace Scenes
{
namespace
{
// The parts of a finished button that later steps need. The canvas belongs to the slot around the
// button, the animator to the button itself.
struct RowButton
{
    Canvas& canvas;
    Button& button;
    Image& icon;
    Animator& animator;
};

// Slot and button have opposite scales that cancel out: a slot at 0.8 would hold a button at 1.25,
// together 1.
RowButton AddRowButton(GameObject& row, int place, const std::string& name, const Theme::Palette& palette, Sprite glyph)
{
    const Spot spot = GameLayout::RowPlace(place);
    GameObject& slot = AddObject(row, name + "Slot", spot);
    slot.SetScale(TutorialPowerUps::BUTTON_SCALE);
    const auto [button, icon] = AddIconButton(slot, name + "Button", palette, std::move(glyph), {{0, 0}, spot.size});

    // The button makes up for its slot's scale, to be as large as the book beside it.
    constexpr float FULL_SIZE = 1 / TutorialPowerUps::BUTTON_SCALE;
    GameObject& object = button.Object();
    object.SetScale(FULL_SIZE);
    Animator& animator = object.Add<Animator>();
    // The pop starts a fifth too large and has to end at FULL_SIZE; ending at 1 would leave the
    // button out of step with its slot.
    animator.DefineTrigger("Click", [&object] {
        return TweenScale(object, FULL_SIZE, 0.3f).From(FULL_SIZE * 1.2f).SetEase(Ease::OutBack);
    });
    return {slot.Add<Canvas>(TutorialPowerUps::BUTTON_ORDER), button, icon, animator};
}

/// What shows in a power-up's place until its button comes to cover it.
void AddSocket(GameObject& row, int place)
{
    const Spot spot{GameLayout::RowPlace(place).position, Vec2{112}};
    GameObject& socket = AddBox(row, "Socket", Theme::Flat(Theme::NIGHT.WithAlpha(0.35f), 32), spot).Object();
    AddImage(socket, "Lock", "Art/Icons/lock", {{0, 0}, Vec2{56}}, Theme::WHITE.WithAlpha(0.6f));
}

/// A capsule over the button's lower edge, hidden at first.
Image& AddTag(GameObject& button, std::string name, Color color, float width)
{
    Box capsule = Theme::Flat(color, Theme::ROUND);
    capsule.outline = 3;
    Image& tag = AddBox(button, std::move(name), capsule, {{0, 8}, {width, 52}, Anchor::Bottom});
    tag.Object().SetActive(false);
    return tag;
}

// Kind has to derive from PowerUp, whose Press and fields are used here, so one function serves
// the hint, the fan and the bomb. They differ in price, sound and overlay, and what only one of
// them needs is added afterwards by AddPowerUpRow.
template <class Kind>
// NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved, which the check misses in a template.
Kind& AddPowerUp(const RowButton& look, int price, AudioClip sound, Template<Animator> overlay)
{
    GameObject& object = look.button.Object();
    Kind& powerUp = object.Add<Kind>();
    look.button.onClick.Add(&powerUp, &PowerUp::Press);
    powerUp._price = price;
    powerUp._soundEffect = std::move(sound);
    powerUp._animation = std::move(overlay);
    powerUp._animationLength = 0.75f;
    powerUp._powerUpBG = look.button.face;
    powerUp._powerUpIcon = look.icon;
    powerUp._amountText = AddBadge(object, "Charges", GameLayout::ROW_BADGE);

    // The price and the ad tag take the same place on the button's lower edge, so they would
    // overlap if both were shown. Both start hidden.
    powerUp._priceBG = AddTag(object, "Price", Theme::INK, 140);
    GameObject& tag = powerUp._priceBG->Object();
    powerUp._priceObj = tag;
    powerUp._priceIcon = AddImage(tag, "Coin", "Art/Items/coin", {{27, 0}, Vec2{40}, Anchor::Left});
    powerUp._priceText = AddLabel(tag, "Amount", {.size = 34}, {{18, 0}, {78, 44}});

    powerUp._adObj = AddTag(object, "Ad", Theme::VIOLET.bottom, 96).Object();
    AddImage(*powerUp._adObj, "Video", "Art/Icons/video", {{0, 0}, Vec2{46}});
    return powerUp;
}

/// Gusts that cross the board from its left.
ParticleEmitter& AddWind(GameObject& board)
{
    // The emitter is a strip 80 wide and 860 high at the board's left side, and the gusts fly
    // within a few degrees of level. It hangs on the card's root, so it stays still when the body
    // shakes.
    return AddParticles(board, "Wind",
                        {.sprite = "Art/Effects/wind",
                         .colors = {Theme::BLUE.top, Theme::BRIGHTS[3], Theme::GREEN.top},
                         .burst = 22,
                         .stagger = 0.055f,
                         .lifetime = {0.7f, 0.9f},
                         .size = {90, 160},
                         .speed = {1200, 1600},
                         .direction = {-3, 8}},
                        {{-60, 0}, {80, 860}, Anchor::Left});
}

void AddBombParticles(Bomb& bomb)
{
    // Angles count from the right, with 90 straight up, so 95 to 125 throws the bombs up and to
    // the left.
    const ParticleStyle thrown{.sprite = "Art/Overlays/bomb",
                               .lifetime = Vec2{0.7f},
                               .size = Vec2{170},
                               .speed = {1700, 2100},
                               .direction = {95, 125},
                               .spin = {240, 480}};
    // There is one emitter for each entry of BombTargets. The count comes from the type, so a
    // change there changes the number of emitters as well. Each reports the arrival of its bomb to
    // MarkToken.
    for (std::size_t i = 0; i < std::tuple_size_v<BoardEffects::BombTargets>; ++i)
    {
        ParticleEmitter& emitter = AddParticles(bomb.Object(), "Throw", thrown);
        emitter.onArrived.Add(&bomb, &Bomb::MarkToken);
        bomb._particles.emplace_back(emitter);
    }
}

BoardEffects& AddBoardEffects(Board& board, const GridCard& card)
{
    // The effects sit on the same object as the board. The button animators are still missing
    // here, and AddPowerUpRow sets them right after this call.
    BoardEffects& effects = board.Object().Add<BoardEffects>();
    effects._board = board;
    effects._spinSound = "Audio/Effects/spin";
    effects._selectedBoard = card.grid.Object();
    effects._linesParent = card.selection._linesParent;
    effects._boardBG = card.grid._boardBG;
    effects._boardBody = card.body;
    return effects;
}
} // namespace

PowerUpRow AddPowerUpRow(GameObject& root, GameObject& bottomRow, Board& board, const GridCard& card)
{
    // Made first, so that it starts before the buttons.
    TutorialPowerUps& tutorial = bottomRow.Add<TutorialPowerUps>();
    AddTutorialOverlay(root, tutorial);

    // Place 0 belongs to the book and place 1 to the spin, which gets no socket. The sockets come
    // before the buttons, so that the buttons are drawn over them.
    for (const int place : {2, 3, 4})
        AddSocket(bottomRow, place);
    const RowButton spin = AddRowButton(bottomRow, 1, "Spin", Theme::BLUE, "Art/Icons/spin");
    const RowButton hint = AddRowButton(bottomRow, 2, "Hint", Theme::ORANGE, "Art/Icons/hint");
    const RowButton fan = AddRowButton(bottomRow, 3, "Fan", Theme::GREEN, "Art/Icons/fan");
    const RowButton bomb = AddRowButton(bottomRow, 4, "Bomb", Theme::RED, "Art/Icons/bomb");

    BoardEffects& effects = AddBoardEffects(board, card);
    effects._spinsButtonAnimator = spin.animator;
    effects._hintsButtonAnimator = hint.animator;
    effects._fanButtonAnimator = fan.animator;
    effects._bombButtonAnimator = bomb.animator;
    spin.button.onClick.Add(&effects, &BoardEffects::PressSpin);
    // The spin clicks by itself, in the same frame.
    spin.button.onFeedback.Clear();

    // The braces build these from left to right: hint, fan, bomb. The row holds references, so the
    // copy returned at the end names the same components.
    const PowerUpRow row{AddPowerUp<Hints>(hint, 100, "Audio/Effects/hint", {"HintOverlay", BuildHintOverlay}),
                         AddPowerUp<Fan>(fan, 150, "Audio/Effects/fan", {"FanOverlay", BuildFanOverlay}),
                         AddPowerUp<Bomb>(bomb, 200, "Audio/Effects/bomb", {"BombOverlay", BuildBombOverlay})};
    row.fan._windParticles = AddWind(card.root);
    AddBombParticles(row.bomb);

    // The tutorial needs all of these by the time it starts, although it was made before them.
    tutorial._spins = spin.canvas;
    tutorial._hints = hint.canvas;
    tutorial._fan = fan.canvas;
    tutorial._bombs = bomb.canvas;
    tutorial._hintPU = row.hints;
    tutorial._fanPU = row.fan;
    tutorial._bombPU = row.bomb;
    // The highlighted button lies over the overlay, which would hide what it does.
    for (const RowButton& look : {hint, fan, bomb})
        look.button.onClick.Add(&tutorial, &TutorialPowerUps::HideTutorial);
    return row;
}
} // namespace Scenes
