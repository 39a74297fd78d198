#pragma once

#include "game/board/Selection.h"

namespace Scenes
{
/// The letter grid on its card. The card, the lines' parent and the cells' parent are siblings about one centre, so
/// that they can be turned together.
struct GridCard
{
    /// All of it, for sliding.
    GameObject& root;
    /// All of it again, for shaking.
    GameObject& body;
    LetterGrid& grid;
    Selection& selection;
};

GridCard AddGridCard(GameObject& playArea, WordBubble& bubble);
} // namespace Scenes
