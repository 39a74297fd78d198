/*
 * Tests how coins reach the player's balance and how the counter shows it. CoinsScore moves its
 * label toward the stored amount in steps, while FlyingCoins keeps a debt that shrinks by one with
 * each coin that lands. Whatever is still owed must be credited exactly once when it is settled,
 * the scene ends or the game quits. The fixture starts with 100 coins, and all amounts below build
 * on that.
 */
#include "game/player/DataAcces.h"
#include "game/player/FlyingCoins.h"
#include "game/player/TestAudio.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace
{
using Texts = std::vector<std::string>;

struct Coins : testing::Test
{
    // The balance is set before the counter is added, so its label starts at 100 and does not
    // count up to it.
    Coins()
    {
        app.Step();
        DataAcces::SetCurrentCoins(100);
        AddTestAudio();
        emitter = app.Add<ParticleEmitter>(ParticleStyle{.stagger = 0.1f});
        counter = app.Add<CoinsScore>();
        counter->_coinsText = app.Add<Label>();
        counter->_coinSFX = "coin";
        flying = app.Add<FlyingCoins>();
        flying->_counter = counter;
        flying->_target = counter->Object();
        app.Step();
    }

    /// The label now, and in the frames that follow.
    Texts Watch(int frames)
    {
        // Reads the label before each step, so the first text is the one shown at the moment of
        // the call.
        Texts shown;
        for (; frames > 0; --frames, app.Step())
            shown.push_back(counter->_coinsText->GetText());
        return shown;
    }

    /// Of 25 coins, three have landed, seven are in the air and the rest were never launched.
    void PayInPart()
    {
        // 25 are owed but only 10 launched. With 0.1 seconds between coins, three have landed
        // after 1.25 seconds, which leaves 22 owed.
        flying->Owe(25);
        flying->Launch(*emitter, 10);
        app.Run(1.25f);
        ASSERT_EQ(DataAcces::GetCurrentCoins(), 103);
    }

    TestApp app{{{"Empty", [](GameObject&) {}}}};
    Ref<ParticleEmitter> emitter;
    Ref<CoinsScore> counter;
    Ref<FlyingCoins> flying;
};
} // namespace

TEST_F(Coins, TheCounterStepsByFiveInEitherDirection)
{
    EXPECT_EQ(Watch(1), Texts{"100"});
    DataAcces::AddCurrentCoins(12);
    // The first step of five shows at once, and the last is cut to the 2 that remain: 105, 110,
    // 112.
    EXPECT_EQ(Watch(4), (Texts{"105", "110", "112", "112"}));
    DataAcces::AddCurrentCoins(-10);
    EXPECT_EQ(Watch(3), (Texts{"107", "102", "102"}));
    DataAcces::AddCurrentCoins(0);
    EXPECT_EQ(Watch(1), Texts{"102"});
}

TEST_F(Coins, ANewCountReplacesTheRunningOne)
{
    // The first count heads for 300 and is cut short by a balance of 100 + 200 - 180 = 120. If it
    // went on, the label would not settle there.
    DataAcces::AddCurrentCoins(200);
    app.Step(2);
    DataAcces::AddCurrentCoins(-180);
    app.Run(2);
    EXPECT_EQ(Watch(1), Texts{"120"});
}

TEST_F(Coins, ACounterThatWasHiddenComesBackUpToDate)
{
    counter->Object().SetActive(false);
    // Nothing counts while the object is hidden, so the label has to jump to 150 when shown, not
    // start at 105.
    DataAcces::AddCurrentCoins(50);
    counter->Object().SetActive(true);
    EXPECT_EQ(Watch(1), Texts{"150"});
}

TEST_F(Coins, EachFlyingCoinPaysOneAsItLands)
{
    flying->Owe(6);
    flying->Launch(*emitter, 2);
    // Launching pays nothing; the balance grows only on landing. Two and then three coins land, so
    // one of the six stays owed.
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 100);
    app.Run(2);
    flying->Launch(*emitter, 3);
    app.Run(2);

    EXPECT_EQ(Watch(1), Texts{"105"});
    EXPECT_EQ(app.audio.oneShots.size(), 5u);
    EXPECT_EQ(flying->Owed(), 1);
}

TEST_F(Coins, WhatIsOwedIsCreditedSilentlyWhenTheSceneEnds)
{
    PayInPart();
    SceneManager::Load(0);
    app.Run(3);
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 125);
    // Three sounds for the three that landed; the other 22 are credited without one.
    EXPECT_EQ(app.audio.oneShots.size(), 3u);
}

TEST_F(Coins, WhatIsOwedIsSavedWhenTheGameQuits)
{
    PayInPart();
    app.Relaunch();
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 125);
}

TEST_F(Coins, CoinsInTheAirPayNothingOnceSettled)
{
    PayInPart();
    // Pays the remaining 22 at once. The seven coins in the air still land afterwards, and would
    // bring the balance to 132 if they paid again.
    flying->Settle();
    app.Run(3);
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 125);
}

TEST_F(Coins, CoinsEarnedAsTheSceneIsTornDownAreNotLost)
{
    // Adds to the debt while the scene is being destroyed, so the settling must also cover what is
    // owed this late: 100 + 7.
    struct LateEarner : Component
    {
        void OnDestroy() override { FlyingCoins::Instance()->Owe(7); }
    };

    app.Add<LateEarner>();
    app.Step();
    SceneManager::Load(0);
    app.Step();
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 107);
}
