/*
 * Opens the popups of the menu one after another and checks what they show, pay, save and send.
 * State is usually prepared through the stored player data, after which the menu is reloaded or
 * the app relaunched so that the popups are built from it. A reload stays within the run, while a
 * relaunch shows what has really been saved.
 */
#include "engine/Runtime.h"
#include "game/player/AudioManager.h"
#include "game/popups/DailyLoginReward.h"
#include "scenes/menu/MenuFixture.h"
#include "ui/Toggle.h"

using testing::Contains;
using testing::ElementsAre;
using namespace std::chrono_literals;

namespace
{
// The two helpers turn pictures into text, so that a whole calendar or button can be compared at
// once.
class MenuPopupsTest : public MenuFixture
{
protected:
    /// A letter a day: 'x' for claimed, '!' for due, '.' for still to come.
    std::string Calendar() const
    {
        std::string looks;
        // A slot adds one letter for each of its marks that is on. A slot with no mark or with two
        // changes the length of the text and fails the comparison.
        for (const DailyLoginReward* slot : app.Find("Calendar").GetInChildren<DailyLoginReward>())
        {
            looks += slot->GO_Claimed->IsActive() ? "x" : "";
            looks += slot->GO_ToClaim->IsActive() ? "!" : "";
            looks += slot->GO_ToAchieve->IsActive() ? "." : "";
        }
        return looks;
    }

    /// The icons on the daily buttons that can be seen.
    std::vector<std::string> DailyButtonIcons() const
    {
        std::vector<std::string> icons;
        for (const Image* image : app.Find("DailyArea").GetInChildren<Image>())
            if (image->Object().GetName() == "Icon" && app.GetStage().IsVisible(*image))
                icons.push_back(image->GetSprite().Name());
        return icons;
    }
};

TEST_F(MenuPopupsTest, TheLoginSlotThatIsMarkedIsTheOneThatPays)
{
    const struct
    {
        int days;
        const char* calendar;
        // On day 5 four slots are claimed and the fifth pays 75. From day 7 on the last slot stays
        // due, so day 12 looks and pays the same as day 7.
        int coins;
    } cases[] = {{1, "!......", 25}, {5, "xxxx!..", 75}, {7, "xxxxxx!", 150}, {12, "xxxxxx!", 150}};

    AwaitMenu();
    for (const auto& [days, calendar, coins] : cases)
    {
        // Starting from zero makes the balance equal to the payment.
        DataAcces::SetCurrentCoins(0);
        DataAcces::SetLoginDaysCount(days);
        ReloadMenu();
        EXPECT_EQ(Calendar(), calendar);

        Tap("ClaimButton");
        Tap("ClaimButton");
        EXPECT_EQ(DataAcces::GetCurrentCoins(), coins);
        ReloadMenu();
        EXPECT_FALSE(IsShown("DailyLoginPopup")) << "missed days pay once";
    }
    // The event carries the real number of days, 12 and not the 7 of the slot.
    EXPECT_THAT(app.Sent("daily_login"),
                ElementsAre(ElementsAre("1"), ElementsAre("5"), ElementsAre("7"), ElementsAre("12")));
}

TEST_F(MenuPopupsTest, TheDailyPopupOffersThePuzzleOnlyUntilItIsDone)
{
    AwaitMenu();
    EXPECT_TRUE(app.Find("DailyDot").IsActive());
    EXPECT_THAT(DailyButtonIcons(), ElementsAre("Art/Icons/calendar"));
    Tap("DailyButton");
    EXPECT_TRUE(app.CanTap("StartButton"));
    EXPECT_FALSE(app.CanTap("BackButton"));
    EXPECT_THAT(TextsOf("DailyPuzzlePopup"), testing::Not(Contains("Done for today!")));

    // The puzzle is marked as done in the stored data without being played, and the reload makes
    // the menu notice it.
    DataAcces::SetDailyCompleted();
    DataAcces::SetCurrentDailyProgress(1);
    ReloadMenu();
    EXPECT_FALSE(app.Find("DailyDot").IsActive());
    EXPECT_THAT(DailyButtonIcons(), ElementsAre("Art/Icons/check"));
    Tap("DailyButton");
    EXPECT_FALSE(app.CanTap("StartButton"));
    EXPECT_THAT(TextsOf("DailyPuzzlePopup"), Contains("Done for today!"));
    Tap("BackButton");
    EXPECT_TRUE(app.CanTap("PlayButton"));

    // A day later the puzzle is on offer again.
    RelaunchAfter(24h);
    EXPECT_THAT(DailyButtonIcons(), ElementsAre("Art/Icons/calendar"));
}

TEST_F(MenuPopupsTest, TheBackKeyClosesAPopupOrElseAsksAboutLeaving)
{
    AwaitMenu();
    Tap("SettingsButton");
    app.Press(Key::Escape);
    // While the popup shrinks away it is still in the queue.
    app.Press(Key::Escape);
    app.Run(0.5f);
    EXPECT_TRUE(app.CanTap("PlayButton"));

    // Two presses in quick succession must end with the question open once, not opened and closed
    // again.
    app.Press(Key::Escape);
    app.Press(Key::Escape);
    app.Run(0.5f);
    EXPECT_TRUE(IsShown("ExitPopup"));
    app.Press(Key::Escape);
    app.Run(0.5f);
    EXPECT_FALSE(IsShown("ExitPopup"));

    // Asking about leaving is not leaving: the app may quit after the button has been tapped, not
    // before.
    app.Press(Key::Escape);
    EXPECT_FALSE(app.GetRuntime().IsQuitRequested());
    app.Run(0.5f);
    Tap("QuitButton");
    EXPECT_TRUE(app.GetRuntime().IsQuitRequested());
}

TEST_F(MenuPopupsTest, TheSwitchesAndTheLanguageOutliveTheRun)
{
    // The relaunch below is the second launch, when the rate reminder would otherwise cover the
    // settings button.
    DataAcces::DontShowRateAnymore();
    AwaitMenu();
    Tap("SettingsButton");
    Tap("SoundToggle");
    // Vibration goes off and on again while sound stays off, so the two switches end up different
    // and a mix-up between them would show.
    Tap("VibrationToggle");
    Tap("VibrationToggle");
    Tap("NextLanguageButton");
    // Switching and changing the language happen inside the open popup and must not count as
    // further views.
    EXPECT_THAT(app.Sent("screen_view"), Contains(Contains(testing::HasSubstr("Settings"))).Times(1));

    RelaunchAfter(1h);
    Tap("SettingsButton");
    EXPECT_FALSE(AudioManager::Instance()->IsSoundOn());
    EXPECT_FALSE(app.Find("SoundToggle").Get<Toggle>()->IsOn());
    EXPECT_TRUE(app.Find("VibrationToggle").Get<Toggle>()->IsOn());
    EXPECT_THAT(TextsOf("SettingsPopup"), testing::IsSupersetOf({"Español", "1.2.3"}));
}

TEST_F(MenuPopupsTest, TheVibrationSwitchStaysWhereItWasPressed)
{
    // The toggle is looked up on each call, because the relaunch replaces the one from before.
    const auto vibrationShown = [this] { return app.Find("VibrationToggle").Get<Toggle>()->IsOn(); };

    DataAcces::DontShowRateAnymore();
    AwaitMenu();
    Tap("SettingsButton");
    // The mirror image of the test above: this time vibration is off and sound stays on.
    Tap("VibrationToggle");
    EXPECT_FALSE(vibrationShown());

    Tap("CloseButton");
    Tap("SettingsButton");
    EXPECT_FALSE(vibrationShown());

    RelaunchAfter(1h);
    Tap("SettingsButton");
    EXPECT_FALSE(vibrationShown());
    EXPECT_TRUE(app.Find("SoundToggle").Get<Toggle>()->IsOn());
    // The stored numbers are read directly and not through the switches, so this also pins down
    // the keys under which existing saves are found.
    EXPECT_EQ(app.settings.GetInt("SDdc48*&eff:"), 0);
    EXPECT_EQ(app.settings.GetInt("cq3489n<dsf"), 1);
}

TEST_F(MenuPopupsTest, EachLinkOpensItsOwnAddressAndRatingClosesTheSettings)
{
    const auto& links = app.config.links;
    const std::array<std::string, 3> cases[] = {
        {"MoreGamesButton", "moreGames", links.moreGames}, {"FacebookButton", "facebook", links.facebook},
        {"TwitterButton", "twitter", links.twitter},       {"InstagramButton", "instagram", links.instagram},
        {"TikTokButton", "tiktok", links.tiktok},
    };

    AwaitMenu();
    Tap("SettingsButton");
    for (const auto& [button, tap, address] : cases)
    {
        Tap(button);
        // Taking the addresses out empties the record, so a button that opens two of them, or the
        // one of its neighbour, is noticed.
        EXPECT_THAT(std::exchange(app.device.openedUrls, {}), ElementsAre(address));
        EXPECT_THAT(app.Sent("button_tap").back(), ElementsAre(tap, "settings"));
    }

    Tap("SettingsRateButton");
    EXPECT_EQ(app.review.requests, 1);
    // Whoever has gone to rate the game is not reminded again.
    EXPECT_FALSE(DataAcces::CanShowRate());
    EXPECT_FALSE(IsShown("SettingsPopup"));
}

TEST_F(MenuPopupsTest, AChangeOfLanguageLeavesEveryLabelAsAFreshMenuWouldHaveIt)
{
    // Needs a popup with a close button to be up already, which here is the login popup. It ends
    // with the settings open, so both readings are taken in the same state.
    const auto visitEveryPopup = [this] {
        Tap("CloseButton");
        for (const char* button : {"DailyButton", "CollectionsButton", "CoinsButton"})
        {
            Tap(button);
            app.Run(2);
            Tap("CloseButton");
        }
        app.Press(Key::Escape);
        app.Run(0.5f);
        Tap("StayButton");
        Tap("SettingsButton");
    };
    // Hidden labels are read too, among them those of popups already closed. The lists are
    // compared as a whole, so the order of the labels counts as well.
    const auto readAll = [this] {
        std::vector<std::string> texts{app.Find("Logo").Get<Image>()->GetSprite().Name()};
        for (const Label* label : SceneRoot().GetInChildren<Label>(true))
            texts.push_back(label->GetText());
        return texts;
    };

    DataAcces::SetLoginDaysCount(3);
    DataAcces::SetDailyCompleted();
    AwaitMenu();
    visitEveryPopup();
    // Taps without the fixture's pause afterwards, so the labels have to change at once.
    app.Tap("PreviousLanguageButton");
    const std::vector<std::string> relabelled = readAll();
    EXPECT_THAT(relabelled, testing::IsSupersetOf({"Art/Logo/German", "Deutsch", "Tag 3"}));

    // This menu is built in German from the start, which makes it the measure for the one that was
    // relabelled.
    ReloadMenu();
    visitEveryPopup();
    EXPECT_EQ(readAll(), relabelled);
}
} // namespace
