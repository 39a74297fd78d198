/*
 * Builds the title from localized texts, and adds the level's number except for the daily puzzle.
 */
#include "game/board/LevelTitle.h"

#include "packages/localization/Localization.h"

std::string LevelTitle(GameMode mode, int level)
{
    const auto texts = Fennrook::Localization::Instance();
    if (mode == GameMode::Daily)
        return texts->GetText("dailyGamemode");
    return texts->GetText("level") + " " + std::to_string(level);
}
