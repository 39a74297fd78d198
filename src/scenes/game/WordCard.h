#pragma once

#include "game/board/WordColumn.h"

namespace Scenes
{
/// The card with the category and the words to find. The column's object is the whole card, and may be given any width.
WordColumn& AddWordCard(GameObject& playArea);
} // namespace Scenes
