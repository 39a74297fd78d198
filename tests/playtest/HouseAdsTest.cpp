/*
 * Plays the whole game through a Driver, mostly as a player would, by finding objects on the
 * screen by name and tapping them, and checks the ads and the consent dialog the desktop shows.
 * Ads are requested through AdsManager, their effects read back from the screen, the game's data
 * or the files it leaves behind. The files live in the sandbox folder, so a second Launch()
 * continues from the first unless the folder is removed in between. Launch() has to come before
 * anything that uses the game.
 */
#include "desktop/services/Sandbox.h"
#include "engine/Time.h"
#include "game/player/DataAcces.h"
#include "packages/ads/core/AdsManager.h"
#include "playtest/Driver.h"

#include <map>

namespace Playtest
{
namespace
{
using Fennrook::AdsManager;
using enum Driver::Notice;

/// The whole game on the desktop's services, with ads from the first second.
class HouseAdsTest : public Desktop::Sandbox
{
protected:
    // The game quits first, so that the log read here also covers its shutdown. A test therefore
    // fails on a logged exception or failure even if its own checks hold.
    ~HouseAdsTest() override
    {
        game.reset();
        EXPECT_THAT(Read(folder / "lettergrid.log"), testing::Not(testing::ContainsRegex("exception|failed")));
    }

    void Launch(std::string locale)
    {
        Driver::Options options{.dataFolder = folder, .locale = std::move(locale)};
        options.config.app.ads.avoidNoAdsPhase = true;
        // Emplacing ends a game that is still running before the new one starts, so a repeated
        // Launch() acts as a quit and restart on the same folder.
        game.emplace(options);
        game->Run(5);
    }

    std::optional<Rect> Tappable(std::string_view name)
    {
        const SeenObject screen = game->Look();
        const SeenObject* found =
            screen.Find([name](const SeenObject& seen) { return seen.tappable && seen.name == name; });
        // The rectangle is copied out because the found object belongs to the local screen.
        return found ? std::optional(found->rect) : std::nullopt;
    }

    void Tap(std::string_view name)
    {
        // value() throws when nothing tappable has that name, so each tap also checks that the
        // player could reach the object.
        game->Down(Tappable(name).value().Centre());
        game->Up();
        game->Run(1);
    }

    bool Shows(std::string_view name) { return game->Look().Find(name) != nullptr; }

    /// What can be tapped outside the object of that name.
    std::vector<std::string> TappableOutside(std::string_view name)
    {
        std::vector<std::string> names;
        // Returning at the named object leaves out its children too. The std::function lets the
        // lambda call itself.
        const std::function<void(const SeenObject&)> visit = [&](const SeenObject& seen) {
            if (seen.name == name)
                return;
            if (seen.tappable)
                names.push_back(seen.name);
            for (const SeenObject& child : seen.children)
                visit(child);
        };
        visit(game->Look());
        return names;
    }

    /// Quits, and reads what the game left in that file of its folder.
    std::string ReadAfterQuit(std::string_view file)
    {
        // Files are read after the game has ended, so that what it writes while quitting is
        // included.
        game.reset();
        return Read(folder / file);
    }

    /// Ends the game as a kill would, with the save file as it stands now.
    void Kill()
    {
        // The files are copied while the game runs and put back after it has quit, which undoes
        // anything the quit itself saved. The -shm file is removed and not restored, because
        // SQLite rebuilds that index from the write-ahead log.
        std::map<std::filesystem::path, std::string> disk;
        for (const char* name : {"player.db", "player.db-wal"})
        {
            if (std::filesystem::exists(folder / name))
                disk[folder / name] = Read(folder / name);
        }
        game.reset();
        for (const char* name : {"player.db", "player.db-wal", "player.db-shm"})
            std::filesystem::remove(folder / name);
        for (const auto& [file, content] : disk)
            std::ofstream(file, std::ios::binary) << content;
    }

    std::optional<Driver> game;
};

/// Once behind each SDK.
class HouseAdsByLocaleTest : public HouseAdsTest, public testing::WithParamInterface<const char*>
{
protected:
    HouseAdsByLocaleTest() { Launch(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Sdks, HouseAdsByLocaleTest, testing::Values("en_US", "ru_RU"),
                         [](const auto& test) { return std::string(test.param); });

TEST_P(HouseAdsByLocaleTest, ARewardedAdPaysOnlyWhenItIsWatchedForFiveSeconds)
{
    int rewards = 0;
    // The ad is closed after the given time, so 4.8 and 5.1 seconds fall on either side of the
    // five that earn the reward.
    const auto watch = [&](double seconds) {
        AdsManager::Instance()->ShowRewarded([&rewards] { ++rewards; });
        game->Run(seconds);
        Tap("CloseButton");
    };
    watch(4.8);
    EXPECT_EQ(rewards, 0);
    watch(5.1);
    EXPECT_EQ(rewards, 1);

    AdsManager::Instance()->ShowRewarded([&rewards] { ++rewards; });
    // Ten seconds pass between pause and resume, twice what a reward needs, yet the count must
    // stay at 1.
    game->Notify(Pause);
    game->Run(10);
    game->Notify(Resume);
    Tap("CloseButton");
    EXPECT_EQ(rewards, 1) << "time in the background is not watching";
    // The time scale must be back at 1 once the ads are closed, or the game would go on at the
    // wrong speed.
    EXPECT_EQ(Time::GetScale(), 1);
}

TEST_P(HouseAdsByLocaleTest, TheCoinsPopupPaysAndTheRevenueIsRecorded)
{
    const int coins = DataAcces::GetCurrentCoins();
    Tap("CoinsButton");
    Tap("WatchButton");
    // Tap() has already run one second after WatchButton, so the ad has been up for about 5.5
    // seconds when it is continued.
    game->Run(4.5);
    Tap("ContinueButton");
    game->Run(1);
    Tap("ClaimButton");
    EXPECT_GT(DataAcces::GetCurrentCoins(), coins);

    const std::string events = ReadAfterQuit("events.jsonl");
    EXPECT_THAT(events, testing::HasSubstr("\"ad_impression\""));
    EXPECT_THAT(events, testing::HasSubstr("\"ad_revenue\""));
}

TEST_P(HouseAdsByLocaleTest, ACoverTakesAllInputAndOutlivesTheScene)
{
    Tap("SettingsButton");
    AdsManager::Instance()->ShowInterstitial();
    // One frame is enough for the cover to block the settings below it.
    game->Step();
    EXPECT_FALSE(Tappable("SoundToggle"));
    game->Press(Key::Escape);
    game->Run(1.5);
    EXPECT_TRUE(Tappable("SoundToggle")) << "the back key closes the ad and nothing else";

    AdsManager::Instance()->ShowInterstitial();
    // The scene changes under an open ad. The cover must still be there to close, and closing it
    // must leave another interstitial loaded.
    SceneManager::Load("Game");
    game->Run(1);
    Tap("CloseButton");
    EXPECT_FALSE(Shows("HouseCover"));
    EXPECT_TRUE(AdsManager::Instance()->interstitial().loaded());
}

TEST_P(HouseAdsByLocaleTest, TheBannerKeepsToItsPlaceAndComesAndGoesAsItIsTold)
{
    AdsManager& ads = *AdsManager::Instance();
    ads.ShowBanner(false);
    game->Run(0.1);
    ASSERT_TRUE(Shows("HouseBanner"));
    // The banner's top edge is at 1920 - 150 = 1770, as y counts downwards on the screen.
    EXPECT_FLOAT_EQ(game->Look().Find("HouseBanner")->children.front().rect.min.y, 1920 - 150);

    // Hiding shows at once, while destroying is checked a frame later.
    ads.HideBanner();
    EXPECT_FALSE(Shows("HouseBanner"));
    ads.ShowBanner(false);
    EXPECT_TRUE(Shows("HouseBanner"));
    ads.DestroyBanner();
    game->Step();
    EXPECT_FALSE(Shows("HouseBanner"));
}

TEST_F(HouseAdsTest, ACollapsibleBannerFoldsIntoAPlainOne)
{
    Launch("en_US");
    AdsManager::Instance()->ShowBanner(true);
    game->Run(0.1);
    const SeenObject screen = game->Look();
    const auto textsIn = [&screen](std::string_view name) {
        std::vector<std::string> texts;
        // The predicate returns false for every object, which makes Find() walk the whole subtree
        // and collect its texts.
        screen.Find(name)->Find([&texts](const SeenObject& seen) {
            if (seen.text)
                texts.push_back(*seen.text);
            return false;
        });
        return texts;
    };
    const std::vector<std::string> unfolded = textsIn("Panel");
    ASSERT_FALSE(unfolded.empty());
    for (const std::string& text : unfolded)
        EXPECT_THAT(textsIn("Strip"), testing::Not(testing::Contains(text))) << "the panel tells another tip";
    Tap("CollapseButton");
    // Folding removes the button and leaves the banner itself in place.
    EXPECT_FALSE(Shows("CollapseButton"));
    EXPECT_TRUE(Shows("HouseBanner"));
}

TEST_F(HouseAdsTest, OnlyAReturnFromAPauseBringsAnAppOpenAd)
{
    Launch("en_US");
    // The loop ends with a pause and a resume that bring no cover. The next such pair does, so
    // changes of focus alone are not what calls for the ad.
    for (const Driver::Notice notice : {Blur, Focus, Blur, Focus, Pause, Resume})
        game->Notify(notice);
    EXPECT_FALSE(Shows("HouseCover"));
    game->Notify(Pause);
    game->Notify(Resume);
    EXPECT_TRUE(Tappable("CloseButton"));
}

TEST_F(HouseAdsTest, ConsentIsAskedOnceAndEitherAnswerLetsAdsLoad)
{
    for (const char* answer : {"AcceptButton", "DeclineButton"})
    {
        game.reset();
        // Each answer starts from an empty folder, as after a fresh install, with the game closed
        // first so that it no longer uses the files.
        std::filesystem::remove_all(folder);
        Launch("de_DE");
        game->Run(5);
        // The back key must not get the player past the first question, as the checks below
        // confirm.
        game->Press(Key::Escape);
        EXPECT_THAT(TappableOutside("ConsentDialog"), testing::IsEmpty()) << "the dialog takes every touch";
        EXPECT_FALSE(Tappable("CloseButton")) << "the first question needs an answer";
        // No ad may load until the question is answered. The same check after the tap turns true
        // for either button.
        EXPECT_FALSE(AdsManager::Instance()->rewarded().loaded());
        Tap(answer);
        EXPECT_TRUE(AdsManager::Instance()->rewarded().loaded());

        Tap("SettingsButton");
        // Once an answer exists, the dialog can be left by the back key or its close button, and
        // neither may change that answer.
        const std::function<void()> closings[] = {[this] { game->Press(Key::Escape); }, [this] { Tap("CloseButton"); }};
        for (const auto& close : closings)
        {
            Tap("PrivacyButton");
            const SeenObject screen = game->Look();
            EXPECT_TRUE(screen.Find(answer)->Find("Icon")) << "the earlier answer is ticked";
            // Comparing with a std::string compares the letters, where two plain pointers would
            // compare addresses.
            EXPECT_EQ(screen.Find("AcceptButton")->Find("Icon") != nullptr, answer == std::string("AcceptButton"));
            close();
            game->Run(1);
            EXPECT_TRUE(Tappable("PrivacyButton"));
        }
        Tap("PrivacyButton");
        EXPECT_TRUE(game->Look().Find(answer)->Find("Icon")) << "closing gives the earlier answer again";

        // The game restarts with the dialog open and the folder kept, so the stored answer alone
        // must let ads load without asking.
        Launch("de_DE");
        EXPECT_TRUE(AdsManager::Instance()->rewarded().loaded());
        EXPECT_FALSE(Shows("ConsentDialog"));
    }
}

TEST_F(HouseAdsTest, AnAnswerOutlivesAKillRightAfterIt)
{
    Launch("de_DE");
    game->Run(5);
    // Down and Up are used because Tap() would run another second, and an answer saved late would
    // then pass unnoticed.
    game->Down(Tappable("DeclineButton").value().Centre());
    game->Up();
    Kill();

    Launch("de_DE");
    EXPECT_FALSE(Shows("ConsentDialog"));
    EXPECT_TRUE(AdsManager::Instance()->rewarded().loaded());
}

TEST_F(HouseAdsTest, ConsentIsAskedInTheEuropeanEconomicAreaAndTheUnitedKingdomAlone)
{
    // The region decides, not the language: de_DE is asked and de_CH is not, en_GB is asked and
    // en_US is not. A bare "en" names no region and isn't asked.
    const std::pair<const char*, bool> locales[] = {
        {"de_DE", true},  {"en_GB", true},  {"nb_NO", true},  {"is_IS", true}, {"en_US", false},
        {"de_CH", false}, {"ru_RU", false}, {"tr_TR", false}, {"en", false},
    };
    for (const auto& [locale, asked] : locales)
    {
        game.reset();
        // The folder is emptied so that an earlier run can't have settled the question for the
        // next locale.
        std::filesystem::remove_all(folder);
        Launch(locale);
        game->Run(5);
        EXPECT_EQ(Shows("ConsentDialog"), asked) << locale;
        EXPECT_EQ(AdsManager::Instance()->rewarded().loaded(), !asked) << locale;
    }
}

TEST_F(HouseAdsTest, TheConsentDialogLinksToThePrivacyPolicy)
{
    Launch("de_DE");
    game->Run(5);
    Tap("PolicyButton");
    // On the desktop the link is written to the log, which is where the test looks for it.
    EXPECT_THAT(ReadAfterQuit("lettergrid.log"), testing::HasSubstr("Would open https://example.org/privacy"));
}

TEST_F(HouseAdsTest, EachCoverShowsTheNextTip)
{
    Launch("en_US");
    std::vector<std::string> tips;
    for (int shown = 0; shown < 3; ++shown)
    {
        AdsManager::Instance()->ShowRewarded([] {});
        game->Run(0.3);
        const SeenObject screen = game->Look();
        const SeenObject* cover = screen.Find("HouseCover");
        ASSERT_TRUE(cover);
        const SeenObject* card = cover->Find("Card");
        // All texts of the card are joined, each cover being read after the same 0.3 seconds. The
        // comparison below covers neighbouring tips, not the first with the third.
        std::string& texts = tips.emplace_back();
        card->Find([&texts](const SeenObject& seen) {
            texts += seen.text.value_or("") + "\n";
            return false;
        });
        Tap("CloseButton");
    }
    EXPECT_NE(tips[0], tips[1]);
    EXPECT_NE(tips[1], tips[2]);
}

TEST_F(HouseAdsTest, LevelPlaysRevenueNamesTheFormatThatEarnedIt)
{
    Launch("ru_RU");
    AdsManager::Instance()->ShowInterstitial();
    game->Step();
    Tap("CloseButton");
    AdsManager::Instance()->ShowRewarded([] {});
    // The rewarded ad is closed after a single frame, so its revenue must be recorded even though
    // no reward was earned.
    game->Step();
    Tap("CloseButton");

    const std::string events = ReadAfterQuit("events.jsonl");
    EXPECT_THAT(events, testing::HasSubstr("\"ad_type\":\"interstitial\""));
    EXPECT_THAT(events, testing::HasSubstr("\"ad_type\":\"rewarded\""));
}

TEST_F(HouseAdsTest, ARewardedInterstitialIsACoverThatPays)
{
    Launch("en_US");
    int rewards = 0;
    AdsManager::Instance()->ShowRewardedInterstitial([&rewards] { ++rewards; });
    game->Run(5.1);
    // The cover stays after the five seconds have passed, until the player closes it.
    ASSERT_TRUE(Shows("HouseCover"));
    Tap("CloseButton");
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Shows("HouseCover"));
}
} // namespace
} // namespace Playtest
