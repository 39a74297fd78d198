/*
 * Runs a rate popup through the remote config manager, from a game's end to the button pressed,
 * and checks what the answer changes afterwards. The answer is kept in the settings under
 * RateShown, so the tests relaunch the app to see whether the popup is offered again. Launch() has
 * to come before GameFinished() or Press(), since it creates the manager and the buttons.
 */
#include "packages/ads/core/ScriptedAds.h"

#include "engine/Runtime.h"
#include "packages/popups/RemoteConfigPopupsManager.h"
#include "packages/popups/TestPopups.h"
#include "packages/rate/RateNativo.h"
#include "packages/rate/RatePopup.h"

namespace Fennrook
{
namespace
{
std::vector<Scene> OneScene()
{
    return {{"Game", [](GameObject&) {}}};
}

/// A rate popup that the document offers at the end of every game, with the managers it needs.
class RemoteRatePopup : public ScriptedAds
{
protected:
    RemoteRatePopup() : ScriptedAds(OneScene())
    {
        // The single condition is the end of a game, so GameFinished() returns 1 when the popup is
        // offered and 0 when it is not.
        app.resources.texts["PopUp_Conditions_DEFAULT_android"] =
            R"({"popups":[{"name":"rate","anyConditions":[{"game_moment":"game_finish"}]}]})";
    }

    /// Runs until the popup has registered.
    void Launch()
    {
        app.Step();
        AddTestPopupStack();
        manager = app.Add<RemoteConfigPopupsManager>();
        app.Add<RateNativo>();
        Popup& popup = AddTestPopup("RatePopup");
        auto& rate = popup.Object().Add<RatePopup>();
        // The popup's links are set by hand here, before the two steps in which it registers.
        rate._popup = popup;
        rate._popupName = "rate";
        rate.rateButton = popup.Object().AddChild("RateButton").Add<Button>();
        rate.notShowAgainButton = popup.Object().AddChild("DeclineButton").Add<Button>();
        rate.closeButtons = {popup.Object().AddChild("CloseButton").Add<Button>()};
        app.Step(2);
    }

    /// Starts again on a device that has stored nothing.
    void InstallAgain()
    {
        // The stores are emptied after the relaunch, so that nothing the earlier run saved while
        // quitting is left over.
        app.Relaunch(OneScene());
        app.settings.values.clear();
        app.settings.saves.clear();
    }

    // Raises the click directly, without a touch, so it doesn't show that the button can be
    // reached.
    void Press(std::string_view button) { app.Find(button).Get<Button>()->onClick.Raise(); }

    Ref<RemoteConfigPopupsManager> manager;
};

TEST_F(RemoteRatePopup, TheAnswerIsKeptUnderRateShown)
{
    const struct
    {
        /// None when the store already holds the answer.
        const char* press;
        int stored;
        bool offeredNextRun;
    } cases[] = {
        {"RateButton", 1, false},
        {"DeclineButton", 1, false},
        {"CloseButton", 0, true},
        {nullptr, 1, false},
    };
    // Pressing CloseButton stores 0, so the next run offers the popup again. The other rows end
    // with 1 stored and get no offer.
    for (const auto& [press, stored, offeredNextRun] : cases)
    {
        const std::string row = press ? press : "stored";
        InstallAgain();
        if (press)
        {
            Launch();
            ASSERT_EQ(manager->GameFinished(1), 1) << row;
            Press(press);
            // On disk at once, not only when the counters are saved at the quit.
            const bool saved = !app.settings.saves.empty() && app.settings.saves.back().contains("RateShown");
            EXPECT_EQ(saved, stored == 1) << row;
        }
        else
        {
            // Stands in for an answer given in an earlier run, with no popup shown.
            app.settings.SetInt("RateShown", 1);
            app.settings.Save();
        }
        app.Relaunch(OneScene());
        EXPECT_EQ(app.settings.GetInt("RateShown"), stored) << row;

        Launch();
        EXPECT_EQ(RatePopup::IsShown(), stored == 1) << row;
        EXPECT_EQ(manager->GameFinished(1), offeredNextRun ? 1 : 0) << row;
    }
}

TEST_F(RemoteRatePopup, ComingBackFromRatingShowsNoAppOpenAd)
{
    Launch();
    StartAdsLoaded({APP_OPEN});
    ads->m_appOpenAdFrequency = 1;
    const auto returnShowsAd = [this] {
        app.GetRuntime().SetPaused(true);
        app.GetRuntime().SetPaused(false);
        // TakeCalls() hands over the calls made since it was last asked, so each return is judged
        // by its own.
        return network->TakeCalls() == Calls{"show APP_OPEN"};
    };

    ASSERT_EQ(manager->GameFinished(1), 1);
    Press("RateButton");
    EXPECT_FALSE(returnShowsAd());
    EXPECT_TRUE(returnShowsAd()) << "only the return from the rating is spared";
}
} // namespace
} // namespace Fennrook
