/*
 * Checks the popup that hands out rewards: several are shown one after another, and a claim, by
 * button or back key, grants the reward on show. One that is still open when the scene changes or
 * the game quits is granted anyway. The tests read the outcome from the stocks that DataAcces
 * reports.
 */
#include "game/player/DataAcces.h"
#include "game/player/StickersManager.h"
#include "scenes/common/SharedScene.h"

namespace
{
using enum ConsumableType;

/// Coins, bombs, fans and hints.
using Stocks = std::array<int, 4>;

Stocks Owned()
{
    return {DataAcces::GetCurrentCoins(), DataAcces::GetCurrentBombs(), DataAcces::GetCurrentFans(),
            DataAcces::GetCurrentHints()};
}

using RewardPopup = SharedScene;
} // namespace

TEST_F(RewardPopup, RewardsFollowOneAnotherEachWithItsIconAndGrant)
{
    Queue().ShowPopupsGeneralReward({{coin, 50}, {bomb, 1}, {fan, 2}, {hint, 3}});
    // Stocks add up from row to row, starting at 0 coins and 3 of each other kind: one bomb makes
    // 4, two fans make 5, three hints make 6.
    const std::tuple<const char*, const char*, Stocks> steps[] = {{"CoinIcon", "x50", {50, 3, 3, 3}},
                                                                  {"BombIcon", "x1", {50, 4, 3, 3}},
                                                                  {"FanIcon", "x2", {50, 4, 5, 3}},
                                                                  {"BulbIcon", "x3", {50, 4, 5, 6}}};
    for (const auto& [icon, quantity, owned] : steps)
    {
        Settle();
        for (const std::string name : {"CoinIcon", "BombIcon", "FanIcon", "BulbIcon", "Sticker"})
            EXPECT_EQ(app.Find(name).IsActive(), name == icon) << name;
        EXPECT_EQ(app.Find("Quantity").Get<Label>()->GetText(), quantity);
        TapAndSettle("ClaimButton");
        EXPECT_EQ(Owned(), owned);
    }
    EXPECT_FALSE(FindInScene<PopupGeneralReward>());
    EXPECT_THAT(app.Sent("button_tap"),
                testing::Contains(testing::ElementsAre("claimRewardfan", "popupGeneralReward")).Times(1));
}

TEST_F(RewardPopup, AStickerIsShownWithoutAQuantityAndGrantsNothing)
{
    // The popup shows the sticker of the newest badge, so a badge has to exist first: with 1 badge
    // it is sticker 0.
    DataAcces::AddCurrentBadges();
    Queue().ShowPopupGeneralReward(sticker, 1);
    Settle();
    EXPECT_EQ(app.Find("Sticker").Get<Image>()->GetSprite(), StickersManager::Instance()->GetSticker(0));
    EXPECT_FALSE(app.Find("Quantity").IsActiveInHierarchy());

    TapAndSettle("ClaimButton");
    EXPECT_EQ(Owned(), (Stocks{0, 3, 3, 3}));
    EXPECT_EQ(DataAcces::GetCurrentBadges(), 1);
}

TEST_F(RewardPopup, TheBackKeyClaimsOnceAndDoesNothingElse)
{
    // Opens another popup underneath, which would close if the reward let a back key press
    // through.
    TapAndSettle("CoinsButton");
    int closes = 0;
    Queue().ShowPopupGeneralReward(coin, 50, [&closes] { ++closes; });
    app.Press(Key::Escape);
    app.Press(Key::Escape);
    app.Run(0.4f);
    // The callback waits until the popup has finished closing.
    EXPECT_EQ(closes, 0);

    Settle();
    EXPECT_EQ(closes, 1);
    // Two presses grant 50, not 100.
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 50);
    EXPECT_TRUE(Queue()._popUpRewardedCoins->isOpen());
}

TEST_F(RewardPopup, AnUnclaimedRewardIsGrantedWhenTheSceneEndsOrTheGameQuits)
{
    Queue().ShowPopupGeneralReward(coin, 50);
    SceneManager::Load(0);
    Settle();
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 50);

    Queue().ShowPopupGeneralReward(coin, 7);
    app.Relaunch();
    // The 50 from before plus 7.
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 57);
}
