#pragma once

#include "game/player/GameMode.h"

#include <string>

/// What a board is called in the player's language: "Level 48", or the daily puzzle's name whatever the level.
std::string LevelTitle(GameMode mode, int level);
