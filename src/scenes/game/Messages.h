#pragma once

#include "game/board/PraiseLabel.h"
#include "game/board/WordBubble.h"

namespace Scenes
{
/// What shows between the word card and the grid. The praise makes way whenever the bubble opens.
struct Messages
{
    GameObject& root;
    WordBubble& bubble;
    PraiseLabel& praise;
};

Messages AddMessages(GameObject& playArea);
} // namespace Scenes
