/*
 * Provides the player and the save snapshot that the result tests share. Winner writes a Saved
 * into the game's data, opens the board for it and offers Win to finish it; Saved::Read later
 * collects the same values for comparison. The waiting helpers run the simulated app until
 * something is true and return the seconds it took, which lets tests check timing and state
 * together.
 */
#pragma once

#include "packages/popups/RemoteConfigPopupsManager.h"
#include "scenes/game/BoardPlayer.h"

#include <gtest/gtest.h>

/// All that a win can change in the save.
struct Saved
{
    int level = 1;
    int score = 0;
    int coins = 0;
    int streak = 0;
    int streakTarget = 3;
    int days = 0;
    int stickers = 0;
    bool dailyDone = false;

    static Saved Read()
    {
        using namespace DataAcces;
        // The values are matched to the fields by position, so this order has to follow the
        // declarations above. The last one is negated: an available daily is one not yet done.
        return {GetCurrentLevel(),
                GetCurrentScore(),
                GetCurrentCoins(),
                GetCurrentCoinsProgress(),
                GetCurrentCoinsProgressTarget(),
                GetCurrentDailyProgress(),
                GetCurrentBadges(),
                !IstDailyAvailable()};
    }

    // Compares each field, so a test also fails when a win changes something it did not expect.
    bool operator==(const Saved&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Saved& saved)
    {
        return out << fmt::format("level {}, score {}, coins {}, streak {}/{}, days {}, stickers {}, daily done {}",
                                  saved.level, saved.score, saved.coins, saved.streak, saved.streakTarget, saved.days,
                                  saved.stickers, saved.dailyDone);
    }
};

/// A player at a board that is about to be won. Every level is the small one, worth three points, with two secret
/// words; the daily board is the real thing.
class Winner : public BoardPlayer
{
public:
    explicit Winner(const Saved& before, GameMode mode = GameMode::Normal, std::string_view remotePopups = {})
        : BoardPlayer(1, remotePopups)
    {
        // The data has to be complete before Open below, which starts the board from it. Daily
        // boards keep their own content.
        if (mode == GameMode::Normal)
            MakeLevelsSmall(before.level);
        settings.SetInt("tutorialShown" + std::to_string(before.level), 1);

        DataAcces::SetCurrentProgress(before.score);
        DataAcces::SetCurrentCoins(before.coins);
        DataAcces::SetCurrentCoinsProgress(before.streak);
        DataAcces::SetCurrentCoinsProgressTarget(before.streakTarget);
        DataAcces::SetCurrentDailyProgress(before.days);
        // Stickers can only be added one at a time here, so two of them take two calls.
        for (int sticker = 0; sticker < before.stickers; ++sticker)
            DataAcces::AddCurrentBadges();
        // A constructor cannot use ASSERT_TRUE, which returns from the function, so a failed
        // opening is recorded and the test goes on.
        EXPECT_TRUE(Open(before.level, mode));
    }

    /// Finds these secret words and then the list. It returns in the frame of the last release.
    void Win(const std::vector<std::string>& secretWords = {})
    {
        for (const std::string& word : secretWords)
            EXPECT_TRUE(Swipe(word));
        EXPECT_TRUE(Solve());
    }

    // Counts an object as hidden when one of its parents is inactive, too.
    bool Shows(std::string_view name) const { return Find(name).IsActiveInHierarchy(); }

    /// The seconds until the condition holds.
    double TimeUntil(const std::function<bool()>& condition)
    {
        const double start = clock.Seconds();
        // If the condition never holds, the failure is recorded and the time spent is returned all
        // the same.
        EXPECT_TRUE(RunUntil(condition));
        return clock.Seconds() - start;
    }

    double TimeUntilShown(std::string_view name)
    {
        return TimeUntil([&] { return Shows(name); });
    }

    void TapWhenPossible(std::string_view name)
    {
        TimeUntil([&] { return CanTap(name); });
        Tap(name);
    }

    static int GamesFinished() { return Fennrook::RemoteConfigPopupsManager::Instance()->gamesPlayedCount(); }

private:
    // Writes one board line and one shape for each level up to the count, so both lists have equal
    // length. For level 8 that makes eight of each, the last being the level to open.
    void MakeLevelsSmall(int count)
    {
        std::string lines;
        Rules::BoardDifficultyLevelsFile shapes;
        for (int level = 0; level < count; ++level)
        {
            lines += std::string(SMALL_LEVEL) + "\n";
            shapes.boardDifficultyLevels.push_back({5, 5, 1.25f, 3});
        }
        resources.texts["GenBoard/language0"] = lines;
        resources.texts["BoardDifficulty"] = Rules::FormatBoardDifficulty(shapes);
    }
};
