/*
 * Picks the daily or the level variant of the start and end events and fills in the player's
 * progress, which is read at the moment of sending. Both functions return early when there is no
 * event catalogue.
 */
#include "game/board/BoardEvents.h"

#include "game/analytics/FirebaseEvents.h"
#include "game/player/DataAcces.h"

namespace
{
// Width comes first: a grid 8 wide and 10 high gives "8*10".
std::string SizeText(Rules::GridSize size)
{
    return std::to_string(size.width) + "*" + std::to_string(size.height);
}
} // namespace

void BoardEvents::SendStart(GameMode mode, const Rules::Level& level, Rules::GridSize size)
{
    const auto events = FirebaseEvents::Instance();
    if (!events)
        return;
    // The daily event carries the daily progress in place of the level number and leaves the words
    // out, so they are joined only for a normal level.
    if (mode == GameMode::Daily)
    {
        events->start_daily(DataAcces::GetCurrentDailyProgress(), level.category, SizeText(size));
        return;
    }

    std::string words;
    for (const Rules::PlacedWord& placed : level.words)
        words += placed.word + "\n";
    events->start_level(DataAcces::GetCurrentLevel(), level.category, words, SizeText(size));
}

void BoardEvents::SendEnd(GameMode mode, const Rules::Level& level, Rules::GridSize size, int powerUpUses,
                          int secretWordsFound)
{
    const auto events = FirebaseEvents::Instance();
    if (!events)
        return;
    if (mode == GameMode::Daily)
        events->end_daily(DataAcces::GetCurrentDailyProgress(), level.category, SizeText(size), powerUpUses,
                          secretWordsFound);
    else
        events->end_level(DataAcces::GetCurrentLevel(), level.category, SizeText(size), powerUpUses, secretWordsFound);
}
