#pragma once

#include "game/player/GameMode.h"
#include "rules/LevelFile.h"

/// What the analytics hear of a board. Without the event catalogue nothing is sent.
namespace BoardEvents
{
void SendStart(GameMode mode, const Rules::Level& level, Rules::GridSize size);
void SendEnd(GameMode mode, const Rules::Level& level, Rules::GridSize size, int powerUpUses, int secretWordsFound);
} // namespace BoardEvents
