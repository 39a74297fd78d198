/*
 * Checks that a win is saved completely and exactly once, whenever the player leaves. Each case
 * pairs a save with the one expected after the win, and the tests run through the cases in WINS.
 * They leave at many moments of the result screen, by quitting or with Escape, relaunch and
 * compare the whole save. Two further tests look at the individual saves written on leaving and at
 * a board that was never finished.
 */
#include "scenes/results/Winner.h"

namespace
{
struct Case
{
    const char* name;
    GameMode mode;
    Saved before;
    std::vector<std::string> secretWords;
    /// Without the level's own points, which the board decides.
    Saved after;
};

// PrintToStringParamName builds the test names from this output, so a case name may hold only
// letters, digits and underscores and must be unique.
void PrintTo(const Case& win, std::ostream* out)
{
    *out << win.name;
}

// In the first case 5 of 6 becomes a full streak: two secret words add 2 points and 10 coins, the
// streak adds 25, and it restarts at 0 of 10. At level 3 secret words earn nothing. The fifth day
// turns 4 days into 0 and one more sticker.
const Case WINS[] = {
    {"AllSecretWordsAndAFullStreak",
     GameMode::Normal,
     {.level = 47, .score = 66, .coins = 7, .streak = 5, .streakTarget = 6},
     {"OWL", "CAT"},
     {.level = 48, .score = 68, .coins = 7 + 10 + 25, .streak = 0, .streakTarget = 10}},
    {"OneSecretWord", GameMode::Normal, {.level = 4}, {"OWL"}, {.level = 5, .score = 1, .streak = 1}},
    {"BeforeTheFirstTally", GameMode::Normal, {.level = 3}, {"OWL", "CAT"}, {.level = 4, .streak = 1}},
    {"FifthDay",
     GameMode::Daily,
     {.level = 8, .streak = 2, .days = 4, .stickers = 1},
     {},
     {.level = 8, .streak = 2, .days = 0, .stickers = 2, .dailyDone = true}},
};

struct WinLedgerTest : testing::TestWithParam<Case>
{
    /// Wins anew for each moment from the last release to well after the last coin, leaves then, and starts the game
    /// again to see what was saved.
    static void LeaveAtEveryMoment(const std::function<void(Winner&)>& leave)
    {
        const Case& win = GetParam();
        for (float moment = 0; moment < 17; moment += 0.6f)
        {
            Winner player(win.before, win.mode);
            // A fresh copy each time, since the points of the board just opened are added to it.
            Saved expected = win.after;
            expected.score += Winner::GetBoard().FindGoal();

            player.Win(win.secretWords);
            player.Run(moment);
            leave(player);
            player.Relaunch();
            ASSERT_EQ(Saved::Read(), expected) << "left " << moment << " s after the last word";
        }
    }
};

TEST_P(WinLedgerTest, QuittingAtAnyMomentSavesTheWholeWinOnce)
{
    LeaveAtEveryMoment([](Winner&) {});
}

TEST_P(WinLedgerTest, GoingBackAtAnyMomentSavesTheWholeWinOnce)
{
    LeaveAtEveryMoment([](Winner& player) {
        // A popup may take the first presses.
        for (int press = 0; press < 4 && SceneManager::ActiveName() != "Menu"; ++press)
        {
            player.Press(Key::Escape);
            player.Run(1);
        }
        EXPECT_EQ(SceneManager::ActiveName(), "Menu");
    });
}

TEST_P(WinLedgerTest, WhatIsLeftIsStoredInOneSave)
{
    Winner player(GetParam().before, GetParam().mode);
    player.Win(GetParam().secretWords);
    ASSERT_EQ(Saved::Read(), GetParam().before);

    player.settings.saves.clear();
    SceneManager::Load("Menu");
    player.Step();

    // Read first, because the loop overwrites the current values with each recorded save. Each one
    // has to hold the complete result, so no save may contain half a win.
    const Saved settled = Saved::Read();
    ASSERT_FALSE(player.settings.saves.empty());
    for (const Fake::Settings::Values& save : player.settings.saves)
    {
        player.settings.values = save;
        EXPECT_EQ(Saved::Read(), settled);
    }
}

INSTANTIATE_TEST_SUITE_P(Wins, WinLedgerTest, testing::ValuesIn(WINS), testing::PrintToStringParamName());

TEST(UnfinishedBoard, OwesNothingForItsSecretWords)
{
    const Saved before{.level = 8};
    Winner player(before);
    // The swipes are accepted, but the board is never solved, so the relaunch must find the save
    // unchanged.
    for (const char* word : {"OWL", "CAT", "STAR", "FIG"})
        ASSERT_TRUE(player.Swipe(word));
    player.Relaunch();
    EXPECT_EQ(Saved::Read(), before);
}
} // namespace
