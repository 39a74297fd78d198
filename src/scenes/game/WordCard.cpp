/*
 * Builds the card of words to find: a category heading above twelve entries that are made up front
 * and start hidden. Each entry wires its labels, coins, marks and stroke into a Word, and the
 * WordColumn on the card keeps the entries in order. The words themselves are not set here. When
 * the column reports a count through onResized, that many entries, from the first on, are laid out
 * over the list area.
 */
#include "scenes/game/WordCard.h"

#include "scenes/game/GameLayout.h"
#include "scenes/widgets/Effects.h"
#include "scenes/widgets/Theme.h"
#include "ui/Canvas.h"

#include <algorithm>

using Lettergrid::Line;
using Lettergrid::Word;

namespace Scenes
{
namespace
{
constexpr int ENTRY_COUNT = 12;
constexpr int LONGEST_WORD = 9;
constexpr float HEADING_HEIGHT = 80;
constexpr float RIM = 8;
constexpr float ENTRY_HEIGHT = 56;
constexpr float MARK = 36;
constexpr float COIN = 29;

GameObject& AddMark(GameObject& marks, std::string name, Sprite sprite)
{
    // Centred 23 left of the parent's middle, which leaves 5 units between the mark's right edge
    // and that point.
    GameObject& mark = AddImage(marks, std::move(name), std::move(sprite), {{-MARK / 2 - 5, 0}, Vec2{MARK}}).Object();
    mark.SetActive(false);
    return mark;
}

void AddCoin(Word& word)
{
    Image& coin = AddImage(word.Object(), "Coin", "Art/Items/coin", {{0, 0}, Vec2{COIN}});
    coin.Object().SetActive(false);
    ParticleEmitter& flight = AddParticles(coin.Object(), "Flight",
                                           {.sprite = "Art/Items/coin",
                                            .lifetime = Vec2{0.7f},
                                            .size = Vec2{56},
                                            .speed = {380, 520},
                                            .direction = {230, 290},
                                            .growth = 1.3f});
    flight.Object().Add<Canvas>(GameLayout::FLYING_COINS_ORDER);
    // Both lists grow together, so an index means the same coin in each.
    word._coins.emplace_back(coin);
    word._coinsParticles.emplace_back(flight);
}

Word& AddEntry(GameObject& list)
{
    GameObject& entry = AddObject(list, "Word", {});
    entry.SetActive(false);
    Word& word = entry.Add<Word>();

    // The margin is the room of a mark before the longest word.
    const Spot text = Inside(MARK / 2 + 5);
    word._wordText = AddLabel(entry, "Text", Theme::Ink(42), text);
    word._wordCoinsFirst = AddLabel(entry, "CoinsText", Theme::Ink(42), text);
    // Counts from 1, so an entry gets eight coins, one fewer than LONGEST_WORD.
    for (int i = 1; i < LONGEST_WORD; ++i)
        AddCoin(word);

    word._marks = AddObject(entry, "Marks", {});
    word._hintIndicator = AddMark(*word._marks, "HintMark", "Art/Items/hint");
    word._bombIndicator = AddMark(*word._marks, "BombMark", "Art/Items/bomb");

    GameObject& stroke = AddObject(entry, "Stroke", {});
    stroke.SetActive(false);
    word._line = stroke.Add<Line>();
    word._line->_line = stroke.Add<LineRenderer>();
    word._line->SetWidth(5);
    word._strokeOverhang = {8, 2};
    return word;
}

/// A short list gets two columns and larger type; a last row that is not full is centred.
void ArrangeEntries(const WordColumn& column, const Rect& area, int count)
{
    const int columns = count <= 6 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    const float scale = columns == 2 ? 1.25f : 1;
    // Reckons with at least 2.5 rows, so that one or two rows stay close together, and a count of
    // zero does not divide by zero.
    const Vec2 pitch = area.Size() / Vec2{columns, std::max(static_cast<float>(rows), 2.5f)};
    for (int i = 0; i < count; ++i)
    {
        const int row = i / columns;
        const int inRow = std::min(count - row * columns, columns);
        GameObject& entry = column._shownWords[i]->Object();
        // With 7 words there are 3 columns and 3 rows: entry 6 is alone in row 2, so its x is 0
        // and its y is one pitch below the centre. The width is divided by the scale because
        // SetScale multiplies it again.
        entry.Place(Anchor::Centre, pitch * Vec2{2 * (i % columns) - (inRow - 1), (rows - 1) - 2 * row} / 2.0f,
                    {pitch.x / scale, ENTRY_HEIGHT});
        entry.SetScale(scale);
    }
}
} // namespace

WordColumn& AddWordCard(GameObject& playArea)
{
    GameObject& card = AddCard(playArea, "WordCard", GameLayout::WORD_CARD).Object();
    WordColumn& column = card.Add<WordColumn>();
    column._crossColor = Color::Hex(0x9AA1BC);

    // The rim of paper around it sets the blue off from a blue sky.
    const Box plate{
        .radius = Theme::CARD_RADIUS - RIM, .fill = {Theme::BLUE.top, Theme::BLUE.bottom}, .squareBottom = true};
    // Reaches from 8 to 80 below the card's top, and stops 8 short of each side.
    const Spot top{{0, -(HEADING_HEIGHT + RIM) / 2}, {-2 * RIM, HEADING_HEIGHT - RIM}, Anchor::TopEdge};
    GameObject& heading = AddBox(card, "Heading", plate, top).Object();
    TextStyle category = Theme::Light(46);
    category.letterSpacing = 0.08f;
    column._categoryText = AddLabel(heading, "Category", category, Inside(48, 6));

    const float lip = Theme::Card().lip;
    // Leaves 10 units below the heading and 10 above the card's lip, with 22 at each side.
    GameObject& list =
        AddObject(card, "Words", {{0, (lip - HEADING_HEIGHT) / 2}, {-44, -HEADING_HEIGHT - lip - 20}, Anchor::Fill});
    for (int i = 0; i < ENTRY_COUNT; ++i)
        column._shownWords.emplace_back(AddEntry(list));
    // Measures the list at each call, so that a width given to the card later counts. The count
    // must not exceed the twelve entries.
    column.onResized.Add(&column, [&column, &list](int count) { ArrangeEntries(column, list.LocalRect(), count); });
    return column;
}
} // namespace Scenes
