/*
 * Checks what a press costs: a charge if there is one, otherwise coins, otherwise an ad or the
 * coins offer. Each test sets the stocks with `Own` before it opens the scene, then compares the
 * badges and the grey of the price with what a press really takes. The last two tests cover prices
 * from the remote config and the coins offer that holds back a start.
 */
#include "game/popups/PopUpManager_Lettergrid.h"
#include "scenes/game/PowerUpTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
class PowerUpPrices : public PowerUpTest
{
protected:
    static bool CoinsAreOffered() { return PopUpManager_Lettergrid::Instance()->_popUpRewardedCoins->isOpen(); }
    // Reads one channel for the shade: 1 when the coins are enough, 0.7 when they are not.
    float GreyOf(std::string_view button) const { return Find(button).Get<PowerUp>()->_priceBG->GetColor().r; }
};

TEST_F(PowerUpPrices, ChargesGoBeforeCoinsAndTheBadgesFollow)
{
    Own(1, 200);
    OpenSmall();
    Use("HintButton");
    Use("FanButton");
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 200);
    EXPECT_EQ(BadgeOf("HintButton"), "100 coins");
    EXPECT_EQ(BadgeOf("BombButton"), "1");
    EXPECT_EQ(GreyOf("FanButton"), 1);

    // Leaves 100 coins, enough for another hint but not for the fan at 150.
    Use("HintButton");
    EXPECT_EQ(GreyOf("FanButton"), 0.7f);
    Use("HintButton");
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 0) << "the exact price is enough";
    EXPECT_THAT(Hinted(), SizeIs(3));
    EXPECT_THAT(Stocks(), ElementsAre(0, 0, 1));
}

TEST_F(PowerUpPrices, TheNewestPowerUpIsPaidByAnAdThatIsWatchedToItsEnd)
{
    // One coin short of the fan's price, so the ad is the only way to pay.
    Own(0, 149);
    // Keeps the ad from ending by itself, so the test can see that nothing blows before the
    // reward.
    adMob.playsOut = false;
    OpenSmall(7);
    EXPECT_EQ(BadgeOf("FanButton"), "ad");
    Use("FanButton");
    EXPECT_THAT(Blown(), IsEmpty());

    adMob.Last(Platform::AdMob::Format::Rewarded).earnedReward({});
    Step(3);
    EXPECT_THAT(Blown(), SizeIs(4)) << "at once, with no overlay";
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 149);
    EXPECT_EQ(DataAcces::GetCurrentFans(), 0);

    // With 150 coins the fan can be bought, and its badge turns from the ad to the price.
    DataAcces::AddCurrentCoins(1);
    EXPECT_EQ(BadgeOf("FanButton"), "150 coins");
}

TEST_F(PowerUpPrices, AnOlderPowerUpOffersCoinsInstead)
{
    Own(0, 149);
    // At level 10 the bomb is the newest power-up and has the ad. The fan had it at level 7.
    OpenSmall();
    EXPECT_EQ(BadgeOf("FanButton"), "150 coins");
    EXPECT_EQ(BadgeOf("BombButton"), "ad");
    Use("FanButton");
    EXPECT_TRUE(CoinsAreOffered());
    EXPECT_THAT(Sent("popup_coins_shown"), ElementsAre(ElementsAre("games")));
    EXPECT_THAT(Blown(), IsEmpty());
}

TEST_F(PowerUpPrices, RemotePricesReplaceTheScenesUnlessTheyAreUnusable)
{
    // Scene prices that are neither the record's defaults nor one another.
    Relaunch({{"Loader", Scenes::AddManagers},
              {"Menu", [](GameObject&) {}},
              {"Game", [](GameObject& root) {
                   Scenes::BuildGame(root);
                   root.GetInChildren<Hints>(true).at(0)->_price = 40;
                   root.GetInChildren<Fan>(true).at(0)->_price = 60;
                   root.GetInChildren<Bomb>(true).at(0)->_price = 80;
               }}});
    SceneManager::Load("Loader");
    Run(0.5f);

    // A field left out takes the record's default of 100, 150 or 200, while a negative price falls
    // back to the scene's own. Zero is a valid price. A value of the wrong type or broken JSON
    // drops the whole record, even its good fields.
    const std::pair<const char*, std::array<int, 3>> cases[] = {
        {"", {40, 60, 80}},
        {R"({"HintPrice":1,"FanPrice":0,"BombsPrice":3})", {1, 0, 3}},
        {R"({"FanPrice":7})", {100, 7, 200}},
        {R"({"HintPrice":-5,"BombsPrice":9})", {40, 150, 9}},
        {R"({"HintPrice":5,"FanPrice":"dear"})", {40, 60, 80}},
        {R"({"HintPrice":5)", {40, 60, 80}},
    };
    // No charges and plenty of coins, so every badge shows a price.
    Own(0, 1000);
    for (const auto& [json, prices] : cases)
    {
        SCOPED_TRACE(json);
        remoteConfig.values["PowerUps_config"] = json;
        Load(10);
        EXPECT_EQ(BadgeOf("HintButton"), fmt::format("{} coins", prices[0]));
        EXPECT_EQ(BadgeOf("FanButton"), fmt::format("{} coins", prices[1]));
        EXPECT_EQ(BadgeOf("BombButton"), fmt::format("{} coins", prices[2]));
    }
}

TEST_F(PowerUpPrices, EveryFourthStartWithoutAUsablePowerUpWaitsForTheCoinOffer)
{
    // Only the starts with nothing usable count: the first, the second and the last. One charge is
    // enough to play with, and so are 100 coins, the price of a hint.
    for (const auto& [charges, coins] : {std::pair{0, 99}, {0, 0}, {1, 0}, {0, 100}, {0, 99}})
    {
        Own(charges, coins);
        ASSERT_TRUE(Open(10));
    }
    EXPECT_EQ(DataAcces::GetCurrentRewardedCoinsMatches(), 3);

    // The fourth such start. `Open` would wait for a board that stays inactive until the offer is
    // closed.
    Load(10);
    Run(3);
    EXPECT_TRUE(CoinsAreOffered());
    EXPECT_FALSE(GetBoard().IsGameActive());
    EXPECT_EQ(DataAcces::GetCurrentRewardedCoinsMatches(), 0);

    // Closes the offer and not the scene, after which the board starts.
    Press(Key::Escape);
    Run(2);
    ASSERT_EQ(SceneManager::ActiveName(), "Game");
    EXPECT_TRUE(GetBoard().IsGameActive());
}
} // namespace
