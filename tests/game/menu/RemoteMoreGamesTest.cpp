/*
 * Tests the button that promotes another game, from the remote list to the opened link and the
 * downloaded picture. Promotion sets up an app with the given list, a default link and a default
 * picture, and each test then lets time pass, clicks, and looks at the opened URLs and the HTTP
 * requests. Draw() repeats the choice many times to measure the weights. Unusable lists, links and
 * pictures must each fall back to the default without spoiling the rest.
 */
#include "game/menu/RemoteMoreGames.h"

#include "packages/events/FirebaseManager.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

#include <map>

using testing::ElementsAre;
using testing::Key;

namespace
{
constexpr const char* DEFAULT_LINK = "https://default.test";
constexpr const char* DEFAULT_PICTURE = "Art/Promo/default";
constexpr const char* ONE_GAME = R"([{"link":"market://details?id=a","img":"https://a.test/a.png","prob":1}])";

struct Promotion
{
    // The list and the button's fields are filled in before the first step, so the components find
    // them when they start.
    explicit Promotion(std::string list)
    {
        app.remoteConfig.values["json_android"] = std::move(list);
        app.Add<Fennrook::FirebaseManager>();
        button.imgJuego = picture;
        button.m_defaultCrossPromoImage_Android = DEFAULT_PICTURE;
        button.m_defaultCrossPromoLink_Android = DEFAULT_LINK;
    }

    // Takes the last URL opened, and so relies on every click opening one, be it only the default
    // link.
    std::string Click()
    {
        button.ClickBoton();
        return app.device.openedUrls.back();
    }

    /// How often each link comes up in that many draws.
    std::map<std::string, int> Draw(int times)
    {
        // Long enough for the list to arrive; before that, every draw would give the default link.
        app.Run(0.1f);
        std::map<std::string, int> counts;
        for (; times > 0; --times)
        {
            // Draws anew, as a click alone keeps to the game already chosen.
            button.Iniciar();
            ++counts[Click()];
        }
        return counts;
    }

    TestApp app;
    Image& picture = app.Add<Image>();
    RemoteMoreGames& button = app.Add<RemoteMoreGames>();
};

TEST(RemoteMoreGamesTest, ShowsTheDefaultUntilTheListAndThenThePictureArrive)
{
    Promotion promotion(ONE_GAME);
    // One step is too short for the list, so this click still goes to the default link.
    promotion.app.Step();
    EXPECT_EQ(promotion.Click(), DEFAULT_LINK);

    promotion.app.Run(0.1f);
    EXPECT_EQ(promotion.Click(), "market://details?id=a");
    // The link changes as soon as the list is there, while the picture has to wait for its
    // download.
    EXPECT_EQ(promotion.picture.GetSprite().Name(), DEFAULT_PICTURE);

    ASSERT_EQ(promotion.app.http.sent.size(), 1u);
    // The shift gives 2 * 1,048,576 = 2,097,152 bytes as the most that a picture may take.
    EXPECT_EQ(promotion.app.http.sent[0].request.maxBytes, 2u << 20);
    promotion.app.http.sent[0].done({.status = 200, .body = "image"});
    EXPECT_EQ(promotion.picture.GetSprite().Name(), "https://a.test/a.png");
    EXPECT_NE(promotion.picture.GetSprite().Pixels(), nullptr);
}

TEST(RemoteMoreGamesTest, DrawsByWeightAmongTheGamesThatMayBeOpened)
{
    // Only two entries can win: a missing weight counts as none, a negative one too, and a file
    // link is left out despite its 50. Of 800 draws, 3 in 4 fall to a.test, which is 600. Were the
    // 50 still part of the sum, its share would be far smaller.
    auto counts = Promotion(R"([{"link":"https://zero.test"}, {"link":"https://a.test","prob":3,"other":[]},
                                {"link":"https://negative.test","prob":-3}, {"link":"file:///etc/passwd","prob":50},
                                {"link":"https://b.test","prob":1}])")
                      .Draw(800);
    EXPECT_THAT(counts, ElementsAre(Key("https://a.test"), Key("https://b.test")));
    EXPECT_NEAR(counts["https://a.test"], 600, 40);
}

TEST(RemoteMoreGamesTest, AGameWhoseLinkHoldsABlankOrAControlIsNeverChosen)
{
    const auto counts = Promotion(R"([{"link":"https://a.test/a b","prob":50}, {"link":"https://a.test\t","prob":50},
                                      {"link":"https://a.test/\u007f","prob":50}, {"link":"market://a b","prob":50},
                                      {"link":"https://b.test","prob":1}])")
                            .Draw(100);
    EXPECT_THAT(counts, ElementsAre(Key("https://b.test")));
}

// Three times 2147483647 is 6442450941, beyond even an unsigned 32-bit number. Two of the three
// equal parts belong to a.test, so 600 draws should give about 400 and 200.
TEST(RemoteMoreGamesTest, WeightsWhoseSumExceedsAnIntKeepTheirProportions)
{
    auto counts =
        Promotion(R"([{"link":"https://a.test","prob":2147483647}, {"link":"https://a.test","prob":2147483647},
                                {"link":"https://b.test","prob":2147483647}])")
            .Draw(600);
    EXPECT_NEAR(counts["https://a.test"], 400, 40);
    EXPECT_NEAR(counts["https://b.test"], 200, 40);
}

TEST(RemoteMoreGamesTest, AListOfNoUseLeavesTheDefaults)
{
    // In turn: no text, no games, broken JSON, an entry that is no object, an object in place of
    // the list, a weight of zero, a weight written as text, and a link of a kind that may not be
    // opened. The last has a proper picture, which must not be fetched for a rejected game.
    for (const char* list : {"", "[]", "[{", "[7]", R"({"link":"https://a.test","prob":1})",
                             R"([{"link":"https://a.test","prob":0}])", R"([{"link":"https://a.test","prob":"1"}])",
                             R"([{"link":"javascript:go","img":"https://a.test/a.png","prob":1}])"})
    {
        Promotion promotion(list);
        promotion.app.Run(0.1f);
        EXPECT_EQ(promotion.Click(), DEFAULT_LINK) << list;
        EXPECT_TRUE(promotion.app.http.sent.empty()) << list;
    }
}

TEST(RemoteMoreGamesTest, APictureIsFetchedOnlyFromTheWeb)
{
    // Only the picture is refused; the game and its link stay in use.
    Promotion promotion(R"([{"link":"https://a.test","img":"file:///home/a.png","prob":1}])");
    promotion.app.Run(0.1f);
    EXPECT_EQ(promotion.Click(), "https://a.test");
    EXPECT_TRUE(promotion.app.http.sent.empty());
}

TEST(RemoteMoreGamesTest, ABadDownloadLeavesTheDefaultPicture)
{
    Promotion promotion(ONE_GAME);
    promotion.app.Run(0.1f);
    // A copy of the callback, so that one request can be answered three times: with an error
    // status, with a body that is no image, and with an image 2049 on a side, which is too large.
    const auto answer = promotion.app.http.sent.at(0).done;

    answer({.status = 404, .body = "image"});
    answer({.status = 200, .body = "<html>"});
    promotion.app.resources.imageSide = 2049;
    answer({.status = 200, .body = "image"});
    EXPECT_EQ(promotion.picture.GetSprite().Name(), DEFAULT_PICTURE);
    EXPECT_EQ(promotion.Click(), "market://details?id=a");
}
} // namespace
