/*
 * Calls Rate() on a component in a TestApp and follows the request through the app's review
 * service to a launched sheet or to the store page. A loss of focus after the launch counts as the
 * sheet having shown. Without one, or when a request or launch fails, the store page opens
 * instead.
 */
#include "packages/rate/RateNativo.h"
#include "engine/Runtime.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace
{
struct ReviewRequest : testing::Test
{
    ReviewRequest()
    {
        rate.googlePlayStoreUrl = "https://store/?id=";
        // The address is set first, so that it is in place when the first frame runs.
        app.Step();
    }

    void RateAndWait()
    {
        rate.Rate();
        app.Run(1);
    }

    const std::vector<std::string> STORE_PAGE{"https://store/?id=org.example.lettergrid"};
    TestApp app;
    Fennrook::RateNativo& rate = app.Add<Fennrook::RateNativo>();
};
} // namespace

TEST_F(ReviewRequest, ASheetThatTakesTheFocusIsAllThatOpens)
{
    rate.Rate();
    // A call made while a request is pending starts no second one.
    rate.Rate();
    ASSERT_TRUE(app.RunUntil([this] { return app.review.launches == 1; }));
    app.GetRuntime().SetFocus(false);
    app.GetRuntime().SetFocus(true);
    app.Run(1);
    EXPECT_EQ(app.review.requests, 1);
    EXPECT_TRUE(app.device.openedUrls.empty());

    RateAndWait();
    EXPECT_EQ(app.review.requests, 2);
}

TEST_F(ReviewRequest, ASheetThatNeverShowsGivesWayToTheStorePage)
{
    rate.Rate();
    app.Run(0.25f);
    EXPECT_EQ(app.review.launches, 1);
    EXPECT_TRUE(app.device.openedUrls.empty());
    // The page opens between 0.25 and 0.35 seconds after the call.
    app.Run(0.1f);
    EXPECT_EQ(app.device.openedUrls, STORE_PAGE);
}

TEST_F(ReviewRequest, AFailedRequestOpensTheStorePageOnceARun)
{
    app.review.requestSucceeds = false;
    RateAndWait();
    RateAndWait();
    EXPECT_EQ(app.device.openedUrls, STORE_PAGE);
    EXPECT_EQ(app.review.launches, 0);
}

TEST_F(ReviewRequest, AFailedLaunchOpensTheStorePageOnceARun)
{
    app.review.launchSucceeds = false;
    RateAndWait();
    RateAndWait();
    EXPECT_EQ(app.device.openedUrls, STORE_PAGE);
}

TEST_F(ReviewRequest, AnAnswerThatComesAfterTheRequestWasAbandonedIsDropped)
{
    rate.Rate();
    // Deactivating the object abandons the request, so neither sheet nor page may follow.
    rate.Object().SetActive(false);
    app.Run(1);
    EXPECT_EQ(app.review.launches, 0);
    EXPECT_TRUE(app.device.openedUrls.empty());
}
