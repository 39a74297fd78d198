/*
 * Launches the desktop services in a sandbox folder and checks what they accept, refuse and write.
 * The first tests lay JSON config files over the defaults and expect each bad file or folder to
 * end in a StartupError of one line. The later ones launch with a good folder and look at the
 * files and log lines that the services leave behind, or poll them to see when queued answers
 * arrive. The last test parses locale names and needs no sandbox.
 */
#include "Sandbox.h"

#include "platform/Attribution.h"
#include "platform/Review.h"

namespace Desktop
{
namespace
{
using testing::HasSubstr;
using Startup = Sandbox;
using Services = Sandbox;

// Matches a callable that throws a StartupError whose message holds the given part and no line
// break. Each refusal test goes through it, so text quoted from a file has to be escaped before it
// enters a message.
auto RefusesWith(const std::string& part)
{
    return testing::ThrowsMessage<StartupError>(testing::AllOf(HasSubstr(part), testing::Not(HasSubstr("\n"))));
}

TEST_F(Startup, AConfigFileIsLaidOverTheDefaults)
{
    Write(
        folder / "config.json",
        R"({"remoteConfig": "remote.json", "links": {"twitter": "https://a.example"}, "exporter": {"enabled": true}})");
    const Config config = LoadConfig(folder / "config.json");
    // A relative name is taken from the folder of the config file, not from the working directory.
    EXPECT_EQ(config.remoteConfig, folder / "remote.json");
    EXPECT_EQ(config.app.links.twitter, "https://a.example");
    // Only "twitter" is given within "links". Its neighbour must keep the default, so objects are
    // merged key by key and not replaced whole.
    EXPECT_EQ(config.app.links.facebook, Config().app.links.facebook);
    EXPECT_TRUE(config.app.exporter.enabled);
}

TEST_F(Startup, EachConfigKeyReachesItsOwnField)
{
    using Field = std::function<std::string(const Config&)>;
    // Turns a flag into text, so that flags and strings can share one table of expected values.
    const auto onOff = [](bool value) { return value ? std::string("on") : std::string("off"); };
    // Each row is a whole config file, a getter for the field under test and the text expected
    // there. Keys that sit side by side get different values, such as "b-high" and "b-medium", so
    // two fields swapped in the loader would show. The row for the Firestore apiKey also gives
    // documentsUrl, because a key without that address is refused. A new config key needs a row of
    // its own here.
    const std::tuple<const char*, Field, const char*> rows[] = {
        {R"({"ads": {"adMob": {"banner": {"high": "b-high"}}}})", [](auto& c) { return c.app.ads.adMob.banner.high; },
         "b-high"},
        {R"({"ads": {"adMob": {"banner": {"medium": "b-medium"}}}})",
         [](auto& c) { return c.app.ads.adMob.banner.medium; }, "b-medium"},
        {R"({"ads": {"adMob": {"banner": {"normal": "b-normal"}}}})",
         [](auto& c) { return c.app.ads.adMob.banner.normal; }, "b-normal"},
        {R"({"ads": {"adMob": {"interstitial": {"high": "i-high"}}}})",
         [](auto& c) { return c.app.ads.adMob.interstitial.high; }, "i-high"},
        {R"({"ads": {"adMob": {"interstitial": {"medium": "i-medium"}}}})",
         [](auto& c) { return c.app.ads.adMob.interstitial.medium; }, "i-medium"},
        {R"({"ads": {"adMob": {"interstitial": {"normal": "i-normal"}}}})",
         [](auto& c) { return c.app.ads.adMob.interstitial.normal; }, "i-normal"},
        {R"({"ads": {"adMob": {"rewarded": "r"}}})", [](auto& c) { return c.app.ads.adMob.rewarded; }, "r"},
        {R"({"ads": {"adMob": {"rewardedInterstitial": "ri"}}})",
         [](auto& c) { return c.app.ads.adMob.rewardedInterstitial; }, "ri"},
        {R"({"ads": {"adMob": {"appOpen": "open"}}})", [](auto& c) { return c.app.ads.adMob.appOpenAd; }, "open"},
        {R"({"ads": {"levelPlay": {"appKey": "lp-key"}}})", [](auto& c) { return c.app.ads.levelPlay.appKey; },
         "lp-key"},
        {R"({"ads": {"levelPlay": {"banner": "lp-b"}}})", [](auto& c) { return c.app.ads.levelPlay.banner; }, "lp-b"},
        {R"({"ads": {"levelPlay": {"interstitial": "lp-i"}}})",
         [](auto& c) { return c.app.ads.levelPlay.interstitial; }, "lp-i"},
        {R"({"ads": {"levelPlay": {"rewarded": "lp-r"}}})", [](auto& c) { return c.app.ads.levelPlay.rewarded; },
         "lp-r"},
        {R"({"ads": {"testAds": true}})", [&](auto& c) { return onOff(c.app.ads.testAds); }, "on"},
        {R"({"ads": {"avoidNoAdsPhase": true}})", [&](auto& c) { return onOff(c.app.ads.avoidNoAdsPhase); }, "on"},
        {R"({"ads": {"debugger": true}})", [&](auto& c) { return onOff(c.app.ads.debugger); }, "on"},
        {R"({"firestore": {"documentsUrl": "https://d.example/v1"}})", [](auto& c) { return c.firestore.documentsUrl; },
         "https://d.example/v1"},
        {R"({"firestore": {"documentsUrl": "https://d.example", "apiKey": "fs-key"}})",
         [](auto& c) { return c.firestore.apiKey; }, "fs-key"},
        {R"({"remoteConfig": "https://r.example/values"})", [](auto& c) { return c.remoteConfig; },
         "https://r.example/values"},
        {R"({"links": {"storePrefix": "https://l.example/store?id="}})",
         [](auto& c) { return c.app.links.storePrefix; }, "https://l.example/store?id="},
        {R"({"links": {"moreGames": "market://more"}})", [](auto& c) { return c.app.links.moreGames; },
         "market://more"},
        {R"({"links": {"crossPromotion": "https://l.example/cross"}})",
         [](auto& c) { return c.app.links.crossPromotion; }, "https://l.example/cross"},
        {R"({"links": {"facebook": "https://l.example/f"}})", [](auto& c) { return c.app.links.facebook; },
         "https://l.example/f"},
        {R"({"links": {"twitter": "https://l.example/t"}})", [](auto& c) { return c.app.links.twitter; },
         "https://l.example/t"},
        {R"({"links": {"instagram": "https://l.example/i"}})", [](auto& c) { return c.app.links.instagram; },
         "https://l.example/i"},
        {R"({"links": {"tiktok": "https://l.example/k"}})", [](auto& c) { return c.app.links.tiktok; },
         "https://l.example/k"},
        {R"({"links": {"privacyPolicy": "https://l.example/p"}})", [](auto& c) { return c.app.links.privacyPolicy; },
         "https://l.example/p"},
        {R"({"exporter": {"enabled": true}})", [&](auto& c) { return onOff(c.app.exporter.enabled); }, "on"},
        {R"({"exporter": {"folder": "Levels/Out/"}})", [](auto& c) { return c.app.exporter.folder; }, "Levels/Out/"},
    };
    for (const auto& [text, field, expected] : rows)
    {
        Write(folder / "config.json", text);
        // A refused row is reported with the loader's own message and the loop goes on, so one bad
        // key does not hide the results of the rows after it.
        try
        {
            EXPECT_EQ(field(LoadConfig(folder / "config.json")), expected) << text;
        }
        catch (const StartupError& error)
        {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST_F(Startup, ABadConfigFileIsRefusedByName)
{
    const auto load = [&] { LoadConfig(folder / "config.json"); };
    // This test has written no file yet, so this is the case of a missing config file.
    EXPECT_THAT(load, RefusesWith("config.json"));

    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {"{\n\n oops", "line 3"},
        {"[]", "not a JSON object"},
        {R"({"col\nour": 1})", R"(unknown key "col\nour")"},
        {R"({"links": {"blog": ""}})", "links.blog"},
        {R"({"links": 1})", "\"links\" must be an object"},
        {R"({"links": {"tiktok": "file:///x"}})", "links.tiktok"},
        {R"({"exporter": {"enabled": "yes"}})", "exporter.enabled"},
        {R"({"ads": {"adMob": {"banner": {"high": 1}}}})", "ads.adMob.banner.high"},
        {R"({"remoteConfig": "ftp://x"})", "remoteConfig"},
        {R"({"firestore": {"apiKey": "k"}})", "firestore.documentsUrl"},
    };
    for (const auto& [text, named] : cases)
    {
        Write(folder / "config.json", text);
        EXPECT_THAT(load, RefusesWith(named)) << text;
    }
}

TEST_F(Startup, AnUnusableFolderIsRefusedInOneLine)
{
    const auto launchWithAssets = [&](std::filesystem::path assets) {
        // The path is captured by copy, because the returned callable runs after launchWithAssets
        // has returned and its parameter is gone.
        return [&, assets] { DesktopServices({.dataFolder = folder / "data", .assetFolder = assets, .clock = clock}); };
    };
    EXPECT_THAT(launchWithAssets(folder / "nowhere"), RefusesWith("asset folder"));
    // This folder does exist, so the message has to name what is lacking in it.
    EXPECT_THAT(launchWithAssets(folder), RefusesWith("Manrope"));

    // A plain file stands where the data folder should be, so no folder can be made or used under
    // that name.
    Write(folder / "file", "");
    EXPECT_THAT([&] { Launch({}, "file"); }, RefusesWith("data folder"));
    {
        // The first launch must be held in a variable: a temporary would end at once and give the
        // data folder free. While it lives, a second launch on the same folder is refused; after
        // the block, the launch below succeeds.
        const auto first = Launch();
        EXPECT_THAT([&] { Launch(); }, RefusesWith("in use"));
    }
    EXPECT_NO_THROW(Launch());
}

TEST_F(Services, EventsAreJsonLinesWhateverTheirBytes)
{
    const auto services = Launch();
    // The byte 0xFF never occurs in valid UTF-8 and comes out as the replacement character. The
    // line break is written as an escape, so that one event stays one line. The integer 3 must not
    // turn into 3.0.
    services.Get().analytics.LogEvent("won", {{"text", "a\xFF\n"}, {"time", 1.5}, {"level", std::int64_t{3}}});
    // JSON objects should not repeat a key: of two parameters with the same name the later one
    // wins.
    services.Get().attribution.SendEvent("tap", {{"x", "first"}, {"x", "second"}});
    services.Get().engagement.Initialize();
    EXPECT_EQ(Read(folder / "data/events.jsonl"),
              R"({"to":"analytics","name":"won","params":{"text":"a�\n","time":1.5,"level":3}}
{"to":"attribution","name":"tap","params":{"x":"second"}}
{"to":"engagement","name":"initialize","params":{}}
)");
}

TEST_F(Services, AnUnwritableEventFileIsLoggedOnce)
{
    const auto services = Launch();
    // A folder under the name of the event file makes every attempt to write there fail.
    create_directories(folder / "data/events.jsonl");
    for (int i = 0; i < 3; ++i)
        services.Get().analytics.LogEvent("lost", {});
    // Three events are lost but the log holds one line. The count covers the whole log, so it also
    // relies on the launch itself logging nothing.
    EXPECT_EQ(std::ranges::count(Read(folder / "data/lettergrid.log"), '\n'), 1);
}

TEST_F(Services, AContinuationMayThrowOrAskAgain)
{
    auto services = Launch();
    Platform::Review& review = services.Get().review;
    int answers = 0;
    // What a continuation throws must not get out of Poll or keep the next one from its turn.
    review.RequestReviewFlow([](auto) { throw std::runtime_error("oops"); });
    // The inner request is made while Poll is handing out answers. It waits for the next Poll, so
    // answers is 0 after the first and 1 after the second; answering it at once could loop forever
    // with a continuation that always asks again.
    review.RequestReviewFlow([&](auto) { review.RequestReviewFlow([&](auto) { ++answers; }); });
    services.Poll();
    EXPECT_EQ(answers, 0);
    services.Poll();
    EXPECT_EQ(answers, 1);
}

TEST_F(Services, OnlyWebAndStoreAddressesAreOpened)
{
    DesktopDevice device({}, true, clock);
    device.OpenUrl("market://details?id=x");
    device.OpenUrl("file:///etc/passwd");
    EXPECT_THAT(log, testing::ElementsAre(HasSubstr("Would open market://"), HasSubstr("Refused")));
}

TEST(Locale, GivesLanguageCountryAndDateForm)
{
    // Each row gives a locale name and the language, the country or "-", and 7 March 2026 as
    // written there. Day and month are different single digits, so their order and the padding
    // both show. The encoding and the part after "@" are dropped, and "pt-br" is accepted with its
    // hyphen and small letters. The number in "es_419" is a region and no country. "C" and an
    // empty name read as English without a country.
    const std::pair<const char*, const char*> cases[] = {
        {"en_US.UTF-8", "en US 3/7/2026"}, {"en_GB", "en GB 07/03/2026"}, {"de_AT@euro", "de AT 07.03.2026"},
        {"pt-br", "pt BR 07/03/2026"},     {"ru", "ru - 07.03.2026"},     {"fr_CA", "fr CA 2026-03-07"},
        {"es_419", "es - 07/03/2026"},     {"C.UTF-8", "en - 3/7/2026"},  {"", "en - 3/7/2026"},
        {"en_PH", "en PH 3/7/2026"},       {"es_US", "es US 3/7/2026"},   {"en_CA", "en CA 2026-03-07"},
        {"en_ZA", "en ZA 2026/03/07"},     {"fr_CH", "fr CH 07.03.2026"}, {"it_CH", "it CH 07.03.2026"},
        {"it_IT", "it IT 07/03/2026"},     {"nl_BE", "nl BE 07-03-2026"}, {"sv_SE", "sv SE 2026-03-07"},
        {"ja_JP", "ja JP 2026/03/07"},     {"zh_TW", "zh TW 2026/3/7"},   {"uk_UA", "uk UA 07.03.2026"},
        {"pl_PL", "pl PL 07.03.2026"},     {"tr_TR", "tr TR 07.03.2026"},
    };
    for (const auto& [name, expected] : cases)
    {
        const Locale locale = Locale::Parse(name);
        EXPECT_EQ(fmt::format("{} {} {}", locale.language, locale.country.value_or("-"), locale.FormatDate(2026, 3, 7)),
                  expected)
            << name;
    }
}
} // namespace
} // namespace Desktop
