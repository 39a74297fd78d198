#pragma once

#include "bot/Game.h"

#include <array>

/// Whole runs of the game, which the tests make short and `soak` makes long. Each starts from an empty data folder,
/// draws all its chances from the seed in its options, and throws Failure.
namespace Bot
{
using Options = Playtest::Driver::Options;

/// One for each language of the game. Those in Europe are asked for their consent.
inline constexpr std::array LOCALES = {"en_US", "es_ES", "pt_BR", "it_IT", "fr_FR", "ru_RU", "id_ID", "de_DE"};

/// Wins `count` levels in a row, each of which must move the player on by one level and raise the score.
void WinLevels(Game& game, int count);
/// The same in a launch of its own, from level `first`.
void PlayLevels(const Options& options, int first, int count);

/// Launches the game once a day and wins the daily puzzle.
void PlayDailyPuzzles(Options options, int days);

/// Lets the monkey loose for that much game time, with a new launch whenever it quits; then a level must still be won.
void PlayLikeAMonkey(Options options, double seconds);

/// Kills a process in the midst of play, again and again. Each time the save must open and hold all that was reached.
void PlayAndGetKilled(Options options, int kills);

/// Wins and draws `count` levels in one launch, over which the heap must not grow. Answers what it measured. The
/// sanitizers' heap cannot be measured so.
std::string PlayAndWatchMemory(const Options& options, int count);
} // namespace Bot
