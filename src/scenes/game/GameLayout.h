#pragma once

#include "engine/Runtime.h"
#include "scenes/widgets/Widgets.h"

/// Where the parts of the play screen lie, from the top down.
namespace Scenes::GameLayout
{
/// A band of the play area whose middle is `fromTop` down the reference screen. Of the height that a taller screen
/// gains, the fraction `share` goes above it.
constexpr Spot Band(float fromTop, Vec2 size, float share)
{
    const Vec2 anchor{0.5f, 1 - share};
    return {{0, share * Runtime::REFERENCE_SIZE.y - fromTop}, size, {anchor, anchor}};
}

inline constexpr Spot TOP_BAR = Band(96, {1080, 192}, 0);
/// In the top bar, and in the same place on the result screen.
inline constexpr Spot BACK{{100, -96}, {112, 120}, Anchor::TopLeft};
inline constexpr Spot WORD_CARD = Band(338, {960, 332}, 0.38f);
/// The selection's bubble, and the praise.
inline constexpr Spot MESSAGES = Band(560, {1000, 110}, 0.44f);
inline constexpr Spot BOARD = Band(1094, {1000, 1000}, 0.5f);
inline constexpr Spot BOTTOM_ROW = Band(1682, {1080, 144}, 0.75f);

/// One of the five places of the bottom row, from the left. The secret-words book has the first.
constexpr Spot RowPlace(int place)
{
    return {{static_cast<float>(place - 2) * 200, 0}, {136, 144}};
}

/// Of a button in that row.
inline constexpr Spot ROW_BADGE{{-6, -8}, Vec2{58}, Anchor::TopRight};

inline constexpr int COVER_ORDER = 350;
inline constexpr int BOOK_PANEL_ORDER = 250;
inline constexpr int CELEBRATION_ORDER = 260;
inline constexpr int TUTORIAL_ORDER = 270;
inline constexpr int RESULT_ORDER = 300;
/// Over the cards, and over the coin counter that they fly to.
inline constexpr int FLYING_COINS_ORDER = 320;
} // namespace Scenes::GameLayout
