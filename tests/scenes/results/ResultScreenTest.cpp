/*
 * Plays wins through to the result screen and checks the order and timing of what it shows, stores
 * and reports. Most tests build a Winner with a given save, call Win, and then measure the seconds
 * from one visible change to the next, so each expected time counts from the wait before it.
 * Saved::Read tells what has been stored by that moment, which may lag behind the label on screen.
 * Ads are opened and closed through the fake AdMob records, and popups through taps and Escape.
 */
#include "scenes/results/Winner.h"

#include "engine/Time.h"
#include "game/player/BackgroundManager.h"
#include "game/popups/PopUpManager_Lettergrid.h"
#include "packages/ads/core/AdsManager.h"
#include "ui/Button.h"

#include <gmock/gmock.h>

#include <limits>

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

/// Each wait of a routine may run over into the next frame.
constexpr double FRAMES = 0.07;

std::string SpriteOf(const GameObject& object)
{
    return object.Get<Image>()->GetSprite().Name();
}

bool RateReminderIsOpen()
{
    return PopUpManager_Lettergrid::Instance()->_PopUpRateReminder->isOpen();
}

TEST(ResultScreen, CountsThePointsInAndStoresThemAfterTheNewRank)
{
    // The board's three points take 68 to 71, across the rank boundary at 70.
    Winner player({.level = 3, .score = 68});
    player.Win();
    player.TimeUntilShown("LevelCompletedBanner");
    EXPECT_EQ(std::ranges::count(player.audio.oneShots, "Audio/Effects/victory", &Fake::Audio::Played::clip), 1);
    // The level is still the old one at the banner and has moved on by the time the window shows.
    EXPECT_EQ(Saved::Read().level, 3);

    player.TimeUntilShown("ResultWindow");
    EXPECT_EQ(Saved::Read().level, 4);
    EXPECT_EQ(player.Find("ResultWindow").Find("Title")->Get<Label>()->GetText(), "Level 3");

    EXPECT_NEAR(player.TimeUntil([&] { return player.TextOf("Score") == "69"; }), 0.95, FRAMES);
    // Two more points in 0.2 seconds, so the label counts up by one each tenth of a second.
    EXPECT_NEAR(player.TimeUntil([&] { return player.TextOf("Score") == "71"; }), 0.2, FRAMES);
    EXPECT_EQ(player.TextOf("RankName"), "Beginner");
    EXPECT_NEAR(player.TimeUntil([&] { return player.TextOf("RankName") == "Apprentice"; }), 0.85, FRAMES);
    EXPECT_EQ(SpriteOf(player.Find("Rank")), "Art/Ranks/rank1");
    // The label has read 71 since before the rank changed; the save follows a second after the new
    // rank.
    EXPECT_NEAR(player.TimeUntil([] { return Saved::Read().score == 71; }), 1, FRAMES);
    EXPECT_EQ(player.Sent("globalpoints_tier_70").size(), 1);

    EXPECT_NEAR(player.TimeUntilShown("NextLevelButton"), 1, FRAMES);
    EXPECT_FALSE(player.Shows("SecretWordTally"));
    EXPECT_FALSE(player.Shows("LevelCompletedBanner"));
    EXPECT_EQ(player.Find("NextLevelButton").Find("Label")->Get<Label>()->GetText(), "Level 4");
}

TEST(ResultScreen, AScoreAtTheLimitStaysThere)
{
    constexpr int LIMIT = std::numeric_limits<int>::max();
    // Three points for the board and one for OWL would exceed the largest int by three, so the sum
    // has to stop at the limit instead of overflowing.
    Winner player({.level = 8, .score = LIMIT - 1});
    player.Win({"OWL"});
    player.TimeUntilShown("NextLevelButton");
    EXPECT_EQ(player.TextOf("Score"), std::to_string(LIMIT));
    EXPECT_EQ(Saved::Read().score, LIMIT);
}

TEST(ResultScreen, ASecretWordIsStoredAsItIsTickedAndCanRaiseTheRank)
{
    // The board brings 346 to 349, and the one point for CAT reaches the rank boundary at 350. The
    // new rank can therefore come only from the secret word.
    Winner player({.level = 8, .score = 346});
    player.Win({"CAT"});
    player.TimeUntilShown("SecretWordTally");
    EXPECT_NEAR(player.TimeUntil([] { return Saved::Read().score == 350; }), 0.25 + 2 * 0.15 + 0.5, FRAMES);
    EXPECT_EQ(player.Find("SecretWordTally").Find("SecretWord")->Get<Label>()->GetText(), "CAT");
    EXPECT_EQ(player.Sent("globalpoints_tier_350").size(), 1);

    EXPECT_NEAR(player.TimeUntilShown("CoinStreak"), 1.75 + 0.5, FRAMES);
    EXPECT_EQ(SpriteOf(player.Find("Rank")), "Art/Ranks/rank3");
    // One of the two secret words is still unfound, so neither the event for finding them all nor
    // any coins are due.
    EXPECT_THAT(player.Sent("all_secretwords"), IsEmpty());
    EXPECT_EQ(Saved::Read().coins, 0);
}

TEST(ResultScreen, AnyNumberOfSecretWordsIsScoredPaidAndKeptOnThePanel)
{
    constexpr int COUNT = 37;
    Winner player({.level = 8});
    const auto book = SecretWordPowerUp::Instance();
    book->SecretWordsToFind(COUNT);
    // Starts at 2 because Win finds OWL and CAT itself: 35 words here and those two make 37.
    for (int i = 2; i < COUNT; ++i)
    {
        book->SetSecretWords("WORD" + std::to_string(i));
        book->RevealSecretWord("WORD" + std::to_string(i), {});
    }
    player.Win({"OWL", "CAT"});
    player.TimeUntilShown("NextLevelButton");
    player.Run(0.5f);

    // Each secret word is worth one point and, once all are found, five coins: 3 + 37 = 40 points
    // and 5 * 37 = 185 coins. The streak only goes from 0 to 1 of 3 and adds no coins.
    EXPECT_EQ(Saved::Read().score, 3 + COUNT);
    EXPECT_EQ(Saved::Read().coins, 5 * COUNT);
    EXPECT_THAT(player.Sent("all_secretwords"), ElementsAre(ElementsAre("37")));

    // A rectangle that equals its own intersection with another lies wholly inside it. The slots
    // are checked against the panel and the window against the scene, so a long tally may neither
    // spill over nor push the window off the screen.
    const Rect panel = player.Find("SecretWordTally").WorldRect();
    ASSERT_EQ(player.Find("Slots").Children().size(), COUNT);
    for (const auto& slot : player.Find("Slots").Children())
        EXPECT_EQ(slot->WorldRect().Intersection(panel), slot->WorldRect());
    const Rect window = player.Find("ResultWindow").WorldRect();
    EXPECT_EQ(window.Intersection(SceneRoot().WorldRect()), window);
}

TEST(ResultScreen, AFullStreakStartsOverAndPaysCoinByCoin)
{
    // Two wins of the default target of three, so this win completes the streak.
    Winner player({.level = 2, .streak = 2});
    player.Win();
    player.TimeUntilShown("CoinStreak");
    const Label& count = *player.Find("CoinStreak").Find("Progress")->Get<Label>();
    EXPECT_EQ(count.GetText(), "2 / 3");
    EXPECT_NEAR(player.TimeUntil([&] { return count.GetText() == "3 / 3"; }), 0.75 + 0.5, FRAMES);
    EXPECT_NEAR(player.TimeUntil([&] { return count.GetText() == "0 / 4"; }), 0.5, FRAMES);
    // The expected value leaves coins at 0: the emptied streak and its new target of 4 are saved
    // before the first coin arrives.
    EXPECT_EQ(Saved::Read(), (Saved{.level = 3, .score = 3, .streakTarget = 4}));

    player.TimeUntil([] { return Saved::Read().coins > 0; });
    // The first balance above zero has to be below 25, which rules out a single payment of the
    // whole reward.
    EXPECT_LT(Saved::Read().coins, 25);
    player.Run(3);
    EXPECT_EQ(Saved::Read().coins, 25);
}

TEST(ResultScreen, AnEarlyNextKeepsTheStreakButSkipsTheEndOfGameMoment)
{
    Winner player({.level = 2, .streak = 2});
    player.Win();
    player.TapWhenPossible("NextLevelButton");
    EXPECT_NEAR(player.TimeUntil([&] { return player.TextOf("Header") == "Level 3"; }), 0.75, FRAMES);
    // Leaving early still pays in full: the 25 coins are saved by the time the next level's header
    // shows, although their animation had no time to finish.
    EXPECT_EQ(Saved::Read(), (Saved{.level = 3, .score = 3, .coins = 25, .streakTarget = 4}));
    // The game is not counted as finished and the rate reminder stays available, as the player
    // left before that moment came.
    EXPECT_EQ(Winner::GamesFinished(), 0);
    EXPECT_TRUE(DataAcces::CanShowRate());
}

TEST(ResultScreen, EndsWithTheRateReminderAndItsButtonsWork)
{
    Winner player({.level = 2});
    player.Win();
    player.TimeUntilShown("NextLevelButton");
    // The reminder opens 1.25 seconds after the next button shows, which is why leaving at once
    // can avoid it.
    EXPECT_NEAR(player.TimeUntil(RateReminderIsOpen), 1.25, FRAMES);
    EXPECT_EQ(Winner::GamesFinished(), 1);
    player.Run(0.5f);
    player.Tap("CloseButton");

    player.TapWhenPossible("CoinsButton");
    EXPECT_TRUE(PopUpManager_Lettergrid::Instance()->_popUpRewardedCoins->isOpen());
    // Escape closes the coins popup, which would otherwise keep the menu button from being tapped.
    player.Press(Key::Escape);

    player.TapWhenPossible("MenuButton");
    player.TimeUntil([] { return SceneManager::ActiveName() == "Menu"; });
    EXPECT_THAT(player.Sent("button_tap"), testing::Contains(ElementsAre("menu", "levelCompleted")));
}

TEST(ResultScreen, OpensWithAnInterstitialThatIsDueUnlessThePlayerIsLeaving)
{
    for (const bool leaving : {false, true})
    {
        Winner player({.level = 2});
        // Without playing out, a shown ad sends no events by itself and stays open until the test
        // calls closed.
        player.adMob.playsOut = false;
        const auto ads = Fennrook::AdsManager::Instance();
        ASSERT_TRUE(player.RunUntil([&] { return ads->WillInterstitialBeShown(); }, 600));
        // Taken before the win, so the checks below follow the ad that was already waiting and not
        // a later one.
        const Fake::AdMob::Record& ad = player.adMob.Last(Platform::AdMob::Format::Interstitial);

        player.Win();
        player.TimeUntilShown("LevelCompletedBanner");
        // A quarter of a second short of the window's opening.
        player.Run(1.75f);
        EXPECT_FALSE(ad.shown);
        if (leaving)
            player.Press(Key::Escape);
        // Together 2.15 seconds after the banner, just past the window's opening at 2 seconds.
        // Escape was pressed ahead of that point, so the ad must stay unshown when leaving.
        player.Run(0.4f);
        EXPECT_EQ(ad.shown, !leaving);
    }
}

TEST(ResultScreen, HoldsItsRewardsBackUntilTheInterstitialHasClosed)
{
    Winner player({.level = 2});
    player.adMob.playsOut = false;
    ASSERT_TRUE(player.RunUntil([] { return Fennrook::AdsManager::Instance()->WillInterstitialBeShown(); }, 600));
    const Fake::AdMob::Record& ad = player.adMob.Last(Platform::AdMob::Format::Interstitial);

    player.Win();
    player.TimeUntil([&] { return ad.shown; });
    player.Run(10);
    // Ten seconds behind the open ad change nothing but the level, from 2 to 3; score, coins and
    // streak stay at their defaults.
    EXPECT_EQ(Saved::Read(), (Saved{.level = 3}));

    // The test closes the ad by hand, and the first point has to be counted 0.85 seconds later.
    ad.events.closed();
    EXPECT_NEAR(player.TimeUntil([&] { return player.TextOf("Score") == "1"; }), 0.85, FRAMES);
}

TEST(ResultScreen, APopupOfferedBeforeTheInterstitialComesFirstAndTheAdOnceAfterIt)
{
    Winner player({.level = 2}, GameMode::Normal,
                  R"({"popups": [{"name": "rate", "anyConditions": [{"game_moment": "before_ad"}]}]})");
    player.adMob.playsOut = false;
    // Lists the interstitials shown so far, whether or not they have closed. The pointers stay
    // valid because player.adMob.ads shares ownership of the records.
    const auto interstitialsShown = [&] {
        std::vector<const Fake::AdMob::Record*> shown;
        for (const auto& ad : player.adMob.ads)
            if (ad->format == Platform::AdMob::Format::Interstitial && ad->shown)
                shown.push_back(ad.get());
        return shown;
    };
    ASSERT_TRUE(player.RunUntil([] { return Fennrook::AdsManager::Instance()->WillInterstitialBeShown(); }, 600));

    player.Win();
    player.TimeUntil([&] { return player.CanTap("RateButton"); });
    player.Run(1);
    EXPECT_THAT(interstitialsShown(), IsEmpty()) << "shown over the popup";

    // Whatever covers the board is closed, the player stays well past the ads' spacing, then closes the rest.
    for (const auto* ad : interstitialsShown())
        ad->events.closed();
    player.Run(100);
    EXPECT_EQ(Saved::Read(), (Saved{.level = 3})) << "the rewards went on behind the popup";
    // Several popups may lie on top of each other, so up to three are closed, with a second in
    // between for the next one to become tappable.
    for (int popups = 0; popups < 3 && player.CanTap("CloseButton"); ++popups)
    {
        player.Tap("CloseButton");
        player.Run(1);
    }
    // An assertion that ends the test, since front() below needs at least one shown ad.
    ASSERT_TRUE(player.RunUntil([&] { return !interstitialsShown().empty(); }, 60));
    player.Run(10);
    EXPECT_EQ(Saved::Read(), (Saved{.level = 3})) << "the rewards went on behind the ad";

    interstitialsShown().front()->events.closed();
    EXPECT_NEAR(player.TimeUntil([&] { return player.TextOf("Score") == "1"; }), 0.85, FRAMES);
    // Long enough for a second interstitial to turn up if the first had not been the only one owed
    // to this win.
    player.Run(100);
    EXPECT_EQ(interstitialsShown().size(), 1);
}

TEST(ResultScreen, TheFirstWayOutWins)
{
    for (const bool nextFirst : {true, false})
    {
        Winner player({.level = 2}, GameMode::Daily);
        player.Win();
        player.TimeUntil([&] { return player.CanTap("NextLevelButton"); });
        std::vector<std::string> loaded;
        SceneManager::OnActiveSceneChanged().Add(
            &player, [&](const std::string&, const std::string& scene) { loaded.push_back(scene); });

        // Both ways out are tried in each round, and only their order differs. If Next comes
        // first, Escape follows it; otherwise Escape is pressed before and after Next.
        if (!nextFirst)
            player.Press(Key::Escape);
        player.Tap(player.Find("NextLevelButton"));
        player.Press(Key::Escape);
        player.Run(3);

        EXPECT_THAT(loaded, ElementsAre(nextFirst ? "Game" : "Menu"));
        // Next switches the saved mode to Normal, whereas going to the menu leaves Daily as it
        // was, so the mode shows that the losing way out had no effect.
        EXPECT_EQ(DataAcces::GetCurrentGameMode(), nextFirst ? GameMode::Normal : GameMode::Daily);
    }
}

TEST(DailyStrip, MarksTheDayInPlaceOfTheStreak)
{
    Winner player({.level = 2, .days = 1}, GameMode::Daily);
    // The daily board is not the small one, so its points are asked for before the win instead of
    // being written down as three.
    const int points = Winner::GetBoard().FindGoal();
    player.Win();
    player.TimeUntilShown("DailyStrip");
    const auto doneDays = [&] {
        return std::ranges::count_if(player.Find("DailyStrip").Children(), [](const auto& day) {
            return day->Find("Completed") && day->Find("Completed")->IsActive();
        });
    };
    EXPECT_EQ(doneDays(), 1);

    EXPECT_NEAR(player.TimeUntilShown("NextLevelButton"), 1, FRAMES);
    EXPECT_EQ(doneDays(), 2);
    // The level stays at 2 and the streak at 0: a daily win moves the days from 1 to 2 and marks
    // the daily as done.
    EXPECT_EQ(Saved::Read(), (Saved{.level = 2, .score = points, .days = 2, .dailyDone = true}));
    EXPECT_EQ(player.Find("ResultWindow").Find("Title")->Get<Label>()->GetText(), "Daily puzzle");
    EXPECT_FALSE(player.Shows("CoinStreak"));
    EXPECT_THAT(player.Sent("complete_daily"), IsEmpty());
}

TEST(DailyStrip, TheFifthDayEarnsItsStickerInOneSaveAndWaitsForTheClaim)
{
    Winner player({.level = 8, .days = 4}, GameMode::Daily);
    player.Win();
    player.TimeUntilShown("DailyStrip");
    const GameObject& sticker = *player.Find("DailyStrip").Find("Sticker");
    // Forgets the saves up to here, so that the count below covers just the 1.1 seconds in which
    // the sticker is earned.
    player.settings.saves.clear();
    player.Run(1.1f);
    EXPECT_EQ(player.settings.saves.size(), 1);
    EXPECT_EQ(Saved::Read().stickers, 1);
    EXPECT_EQ(player.Sent("complete_daily").size(), 1);

    player.Run(5);
    // The sticker is already saved, yet the next button waits for the claim, however long the
    // player takes.
    EXPECT_FALSE(player.Shows("NextLevelButton"));
    EXPECT_EQ(SpriteOf(sticker), "Art/Stickers/fox_locked");
    player.Tap("ClaimButton");
    player.TimeUntilShown("NextLevelButton");
    EXPECT_EQ(SpriteOf(sticker), "Art/Stickers/fox");
}

TEST(NewBackground, IsChosenByClosingItAndTakesThePlaceOfTheRateReminder)
{
    // The third background unlocks at level 12; a daily win at that level presents it again.
    const struct
    {
        int level;
        GameMode mode;
        int chosenBefore;
    } cases[] = {{11, GameMode::Normal, 0}, {12, GameMode::Daily, 2}};

    for (const auto& [level, mode, chosenBefore] : cases)
    {
        Winner player({.level = level}, mode);
        BackgroundManager::Instance()->SetBackground(chosenBefore);
        player.Win();
        player.TimeUntilShown("NextLevelButton");
        // Held as a Ref so that the last check can see when the popup object itself is gone.
        const Ref<GameObject> popup = player.Find("BackgroundUnlockPopup");
        EXPECT_EQ(SpriteOf(*popup->Find("Picture")), "Art/Backgrounds/forest");

        const Button& close = *popup->Find("CloseButton")->Get<Button>();
        // With the time scale at 0 the close button still has to unlock after a second, so its
        // delay must run on real time.
        Time::SetScale(0);
        EXPECT_NEAR(player.TimeUntil([&] { return close.IsInteractable(); }), 1, FRAMES);
        Time::SetScale(1);
        // Longer than the 1.25 seconds after which the rate reminder would open, so its absence
        // means that it was replaced and not merely late.
        player.Run(1.5f);
        EXPECT_FALSE(player.CanTap("NextLevelButton"));
        EXPECT_FALSE(RateReminderIsOpen());
        EXPECT_EQ(Winner::GamesFinished(), 1);

        player.Tap("CloseButton");
        EXPECT_EQ(DataAcces::GetCurrentBackgroundIndex(), 2);
        player.Run(0.5f);
        EXPECT_TRUE(player.CanTap("NextLevelButton"));
        EXPECT_NEAR(player.TimeUntil([&] { return !popup; }), 2.5, FRAMES);
    }
}
} // namespace
