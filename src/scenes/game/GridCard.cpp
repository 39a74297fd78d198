/*
 * Builds the card with the letter grid, its pool of tokens and the selection that draws lines over
 * it. The card, the lines and the cells hang on one body, and two small components adjust the look
 * in LateUpdate, after a turn: one keeps the card's edge at the bottom, the other shrinks the body
 * to fit. When the grid takes a new shape, its onShaped event spaces the columns to fill the card.
 */
#include "scenes/game/GridCard.h"

#include "scenes/game/GameLayout.h"
#include "scenes/widgets/Effects.h"
#include "scenes/widgets/Theme.h"

#include <algorithm>

using Lettergrid::Line;
using Lettergrid::Token;

namespace Scenes
{
namespace
{
// All 72 tokens are made in advance and none are added here later, so a board with more cells
// needs a larger number.
constexpr int LARGEST_BOARD = 8 * 9;
/// Before the board's scale.
constexpr float CELL = 140;
constexpr float WIDEST_GAP = 24;
constexpr Vec2 CARD_SIZE{960, 960};
constexpr float CARD_PADDING = 32;

/// Keeps its object straight below its parent's middle, however the parent is turned.
class HangsBelow : public Component
{
public:
    explicit HangsBelow(float drop) : _drop(drop) {}

private:
    // The position is relative to the turned parent, so the parent's angle is taken off straight
    // down, which is -90. With the parent at 90 the direction is -180, the parent's own left, and
    // that points down on the screen.
    void LateUpdate() override { Object().SetPosition(Direction(-90 - Object().Parent()->GetRotation()) * _drop); }

    float _drop;
};

/// Shrinks its object as far as it takes to keep a card on it, however that is turned, in the room of an upright one.
class KeepsInRoom : public Component
{
public:
    explicit KeepsInRoom(GameObject& card) : _card(card) {}

private:
    void LateUpdate() override
    {
        // The size of the upright box around the turned card. A card 960 square turned by 45
        // degrees takes about 1358 each way, so the height alone calls for a scale of 960 / 1358,
        // about 0.71.
        const Vec2 taken = Affine::Compose(Vec2{0}, _card->GetRotation(), 1).Apply(_card->LocalRect()).Size();
        // The scale goes on the body, so that lines and cells shrink with the card. It is worked
        // out from the card's own rectangle and rotation, which it does not change, so it cannot
        // build up from frame to frame. The 1 keeps the body from growing.
        Object().SetScale(std::min({1.0f, GameLayout::BOARD.size.x / taken.x, CARD_SIZE.y / taken.y}));
    }

    Ref<GameObject> _card;
};

/// A card whose lip and shadow stay at the bottom when it turns.
GameObject& AddTurningCard(GameObject& parent)
{
    GameObject& card = AddObject(parent, "BoardCard", {{0, 0}, CARD_SIZE});
    const Box look = Theme::Card();
    // A lip drawn as part of the card would turn with it, so its colour and the shadow go to a box
    // of their own.
    Box edge = Theme::Flat(look.lipColor, look.radius);
    edge.shadowBlur = look.shadowBlur;
    edge.shadowColor = look.shadowColor;
    AddBox(card, "Edge", edge, Inside()).Object().Add<HangsBelow>(look.lip);
    AddBox(card, "Face", Theme::Flat(Theme::PAPER, look.radius), Inside());
    return card;
}

GameObject& AddMark(GameObject& cell, std::string name, Sprite sprite)
{
    GameObject& mark = AddImage(cell, std::move(name), std::move(sprite), {{0, 0}, Vec2{CELL + 4}}).Object();
    mark.SetActive(false);
    return mark;
}

Token& AddToken(GameObject& cells)
{
    GameObject& cell = AddObject(cells, "Token", {{0, 0}, Vec2{CELL}});
    cell.SetActive(false);
    // This image gets no sprite and serves to catch touches. Its ellipse leaves out the cell's
    // corners, which a diagonal stroke would otherwise clip.
    Image& target = cell.Add<Image>();
    target.SetRaycastTarget(true);
    target.SetHitArea(Graphic::HitShape::Ellipse, 2);

    Token& token = cell.Add<Token>();
    token._hintImage = AddMark(cell, "HintMark", "Art/Marks/hint");
    token._bombImage = AddMark(cell, "BombMark", "Art/Marks/bomb");
    token._letter = AddLabel(cell, "Letter", Theme::Ink(86), {{0, 0}, Vec2{CELL}});
    token._explosion = AddParticles(
        cell, "Explosion",
        {.sprite = "Art/Effects/burst", .lifetime = Vec2{0.45f}, .size = Vec2{170}, .spin = {-90, 90}, .growth = 1.9f});
    token._explosion->Object().SetActive(false);
    token._normalColor = Theme::INK;
    token._correctColor = Theme::WHITE;
    token._tick = "Audio/Effects/tick";
    // Both curves start at 0 and end at 1 but leave that range on the way: the second dips to -0.5
    // and then overshoots to 1.6 before it settles.
    token._windAnimationX = {{0, 0}, {0.2f, -0.03f}, {0.6f, 0.3f}, {1, 1}};
    token._windAnimationY = {{0, 0}, {0.3f, -0.5f}, {0.7f, 1.6f}, {1, 1}};
    return token;
}

Line& BuildLine(GameObject& object)
{
    Line& line = object.Add<Line>();
    line._line = object.Add<LineRenderer>();
    line._closeLine = {"Audio/Effects/line0", "Audio/Effects/line1", "Audio/Effects/line2"};
    // The dot swells before it pops.
    line._customCurve = {{0, 0}, {0.35f, -0.3f}, {1, 1}};
    return line;
}

/// A grid that is taller than wide would leave the sides of its card bare.
void SpreadColumns(LetterGrid& grid, const Rules::BoardDifficultyLevel& shape)
{
    // Dividing by the board's scale gives the width in the cells' own units. With 896 of room at
    // scale 1, six columns get 896 / 6 - 140, about 9.3 between them; five would get 39.2 and are
    // held to 24; eight would come out negative and get 0. Rows are never spread.
    const float room = (grid._boardBG->GetSize().x - 2 * CARD_PADDING) / shape.BoardScale;
    grid._grid->SetSpacing({std::clamp(room / static_cast<float>(shape.BoardWidth) - CELL, 0.0f, WIDEST_GAP), 0});
}
} // namespace

GridCard AddGridCard(GameObject& playArea, WordBubble& bubble)
{
    GameObject& root = AddObject(playArea, "Board", GameLayout::BOARD);
    GameObject& body = AddObject(root, "BoardBody");
    GameObject& card = AddTurningCard(body);
    body.Add<KeepsInRoom>(card);
    // The lines are added before the cells, so that they lie beneath the letters.
    GameObject& lines = AddObject(body, "Lines", {});
    GameObject& cells = AddObject(body, "Grid", {});

    LetterGrid& grid = cells.Add<LetterGrid>();
    grid._boardBG = card;
    grid._grid = cells.Add<GridLayout>(1, Vec2{CELL});
    grid._gridGroup = cells.Add<CanvasGroup>();
    // The cells start deaf to touches and stay so until both settings are switched on again.
    grid._gridGroup->SetInteractable(false);
    grid._gridGroup->SetBlocksRaycasts(false);
    for (int i = 0; i < LARGEST_BOARD; ++i)
        grid._allTokens.emplace_back(AddToken(cells));
    grid.onShaped.Add(&grid, [&grid](const Rules::BoardDifficultyLevel& shape) { SpreadColumns(grid, shape); });

    Selection& selection = lines.Add<Selection>();
    selection._letterGrid = grid;
    selection._bubble = bubble;
    selection._linesParent = lines;
    selection._lineTemplate = {"Line", BuildLine};
    selection._lineColors = {{std::begin(Theme::BRIGHTS), std::end(Theme::BRIGHTS)}};
    selection._lineWidth = 114;
    return {root, body, grid, selection};
}
} // namespace Scenes
