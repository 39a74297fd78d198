#pragma once

#include "game/results/CoinStreakPanel.h"
#include "game/results/ScorePanel.h"
#include "game/results/SecretWordTally.h"
#include "game/results/WinLedger.h"
#include "scenes/results/DailyStrip.h"

/// The panels of the result card, each inactive until its turn.
namespace Scenes
{
inline constexpr float RESULT_PANEL_WIDTH = DAILY_STRIP_SIZE.x;

ScorePanel& AddScorePanel(GameObject& card, WinLedger& ledger);
SecretWordTally& AddSecretWordTally(GameObject& card, WinLedger& ledger, ScorePanel& score);
CoinStreakPanel& AddCoinStreakPanel(GameObject& card, WinLedger& ledger);

/// Deactivates the object, and has it spring up from nothing when it is activated.
void PopInWhenShown(GameObject& object);
} // namespace Scenes
