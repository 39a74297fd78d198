#pragma once

#include "game/board/Board.h"
#include "game/powerups/PowerUps.h"
#include "scenes/game/GridCard.h"

namespace Scenes
{
struct PowerUpRow
{
    Hints& hints;
    Fan& fan;
    Bomb& bomb;
};

/// The spin and the three power-ups in the bottom row, with their effects on the board and their tutorial.
PowerUpRow AddPowerUpRow(GameObject& root, GameObject& bottomRow, Board& board, const GridCard& card);
} // namespace Scenes
