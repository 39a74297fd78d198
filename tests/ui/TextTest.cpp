/*
 * Checks how marked-up text becomes styled letters and how those are placed in a room. Parsing is
 * tested alone; the layout tests pass through the same parser, then measure with a fake font whose
 * letters are half as wide as the text size, so expected numbers can be worked out by hand.
 * Positions count from the room's centre, with y upwards.
 */
#include "rules/Letters.h"
#include "support/FakePlatform.h"
#include "ui/TextLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
std::string Letters(const std::vector<StyledLetter>& text)
{
    std::u32string codes;
    for (const StyledLetter& letter : text)
        codes += letter.code;
    return Rules::Encode(codes);
}

TextLayout Set(std::string_view text, const TextStyle& style, Vec2 room)
{
    Fake::Font font;
    return LayOutText(ParseMarkup(text), style, room, font);
}

// Compares baselines exactly, so letters of one line must share the very same y. Blanks are not
// placed, so a line of nothing else would not count.
std::size_t LineCount(const TextLayout& layout)
{
    std::set<float> baselines;
    for (const auto& placed : layout.letters)
        baselines.insert(placed.pen.y);
    return baselines.size();
}
} // namespace

// A closing tag brings back the enclosing style: "c" is yellow again after the inner colour ends,
// and "d" has no colour of its own. The last two hex digits are the alpha, 0x80 = 128 of 255.
TEST(Markup, TagsNestAndStyleWhatTheyEnclose)
{
    const auto text = ParseMarkup("<color=yellow>a<wiggle><color=#00FF0080>ж</color>c</wiggle></color>d");

    ASSERT_EQ(Letters(text), "aжcd");
    EXPECT_EQ(text[1].color, Color::Hex(0x00FF00, 128.0f / 255));
    EXPECT_EQ(text[2].color, Color::Hex(0xFFFF00));
    EXPECT_EQ(text[3].color, std::nullopt);
    EXPECT_TRUE(!text[0].wiggles && text[2].wiggles && !text[3].wiggles);
}

// Unknown, malformed and unfinished tags are shown as typed, while a known closing tag with
// nothing to close vanishes. A byte that is not valid UTF-8 becomes one replacement character and
// does not swallow the "x" beside it.
TEST(Markup, WhatIsBrokenStaysHarmlessText)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"a < b <", "a < b <"},        {"<b>x<>", "<b>x<>"}, {"<color=#12345G>x", "<color=#12345G>x"},
        {"</color></wiggle>x", "x"},   {"<<wiggle>x", "<x"}, {"<color=", "<color="},
        {"\xD0x\xFF", "\uFFFDx\uFFFD"}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Letters(ParseMarkup(text)), shown);
}

// Four letters at size 100 take 4 * 50 = 200. A room 100 wide halves the size, and one 40 high
// brings it to 40. Two letters aligned to the end start at 500 - 100 = 400.
TEST(TextLayout, IsMeasuredByLetterAndShrinksOnlyWhenItMust)
{
    EXPECT_FLOAT_EQ(Set("ЁЖИК", {.size = 100}, {1000, 100}).width, 200);
    EXPECT_FLOAT_EQ(Set("ЁЖИК", {.size = 100}, {100, 100}).size, 50);
    EXPECT_FLOAT_EQ(Set("ЁЖИК", {.size = 100}, {1000, 40}).size, 40);
    EXPECT_FLOAT_EQ(Set("ab", {.size = 100, .align = Align::End}, {1000, 100}).letters[0].pen.x, 400);
    // The capitals sit as far above the bottom as below the em's top.
    EXPECT_FLOAT_EQ(Set("ab", {.size = 100, .verticalAlign = Align::End}, {1000, 300}).letters[0].pen.y, -135);
    EXPECT_TRUE(Set("", {.wrap = true}, {0, 0}).letters.empty());
}

TEST(TextLayout, WrapsAtBlanksAndThenShrinksUntilEveryLetterIsInside)
{
    const TextStyle style{.size = 20, .wrap = true};
    // At size 20 a letter is 10 wide: "one two" fits into 75, "three" has to move down, and the
    // line feed forces the third line.
    EXPECT_EQ(LineCount(Set("one two three\nfour", style, {75, 500})), 3u);

    const Vec2 room{90, 50};
    // The longest word has 16 letters, 160 wide at size 20. Breaking at blanks cannot help it, so
    // the size must fall to 90 / 8 = 11.25 or less.
    const TextLayout layout = Set("a long line with unbreakablewords in it", style, room);
    EXPECT_GT(LineCount(layout), 1u);
    // Checks the lower left and upper right corner of each letter, with a hair of room for
    // rounding.
    for (const auto& placed : layout.letters)
        for (const Vec2 corner : {placed.pen, placed.pen + Vec2{0.5f, 0.7f} * layout.size})
            EXPECT_TRUE(Rect::Around(Vec2{0}, room + 0.01f).Contains(corner));
}

// The first word is 110 wide in a room of 60 and may not shrink. It sticks out whole, with no
// empty line before it: its baseline matches that of a lone "u".
TEST(TextLayout, AFirstWordWiderThanItsRoomKeepsEveryLetterAndStartsOnTheFirstLine)
{
    const TextStyle style{.size = 20, .verticalAlign = Align::Start, .wrap = true, .shrinkToFit = false};
    const Vec2 room{60, 500};
    const TextLayout layout = Set("unbreakable ab", style, room);

    ASSERT_EQ(layout.letters.size(), 13u);
    EXPECT_EQ(layout.letters.front().letter.code, U'u');
    EXPECT_EQ(LineCount(layout), 2u);
    EXPECT_EQ(layout.letters.front().pen.y, Set("u", style, room).letters.front().pen.y);
}

TEST(TextLayout, AWrappedLineIsCentredWithoutTheBlankItBrokeAt)
{
    const TextLayout layout = Set("ab cd", {.size = 20, .wrap = true, .shrinkToFit = false}, {40, 500});

    ASSERT_EQ(LineCount(layout), 2u);
    // "ab" is 20 wide and so starts at -10; counting the blank would push it further left. Letter
    // 2 is the "c", as the blank is not among the placed letters.
    EXPECT_FLOAT_EQ(layout.letters[0].pen.x, -10);
    EXPECT_FLOAT_EQ(layout.letters[2].pen.x, -10);
}
