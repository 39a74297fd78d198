#include "packages/popups/Popup.h"
#include "scenes/common/SharedScene.h"

namespace
{
/// The coins offer's close cross is drawn 100 by 108 units, less than a fingertip's 112.
struct TouchTarget : SharedScene
{
    Fennrook::Popup& Offer() const { return *app.Find("RewardedCoinsPopup").Get<Fennrook::Popup>(); }
};
} // namespace

TEST_F(TouchTarget, ACrossDrawnSmallerThanAFingerAnswersJustOutsideItsBoxAndNotBeyondTheTarget)
{
    struct Case
    {
        const char* where;
        /// A point of the drawn box, as a share of its width and height from its top left.
        Vec2 onBox;
        /// In pixels, which are units on this screen.
        Vec2 off;
        bool answers;
    };
    const Case cases[] = {
        {"just right of it", {1, 0.5f}, {4, 0}, true},
        {"just left of it", {0, 0.5f}, {-4, 0}, true},
        // A round hit area would miss here.
        {"just past its top right corner", {1, 0}, {4, -1}, true},
        {"beyond the target to the left", {0, 0.5f}, {-9, 0}, false},
        {"beyond the target to the right", {1, 0.5f}, {9, 0}, false},
        {"beyond the target below", {0.5f, 1}, {0, 9}, false},
    };
    // A tap beyond the target may still close the offer, through the background around its window.
    GameObject& cross = app.Find("CloseButton");
    int clicks = 0;
    cross.Get<Button>()->onClick.Add(&app, [&clicks] { ++clicks; });
    for (const auto& [where, onBox, off, answers] : cases)
    {
        if (!Offer().isOpen())
            TapAndSettle("CoinsButton");
        ASSERT_TRUE(Offer().isOpen()) << where;
        clicks = 0;
        const Rect box = app.GetStage().ScreenRect(cross);
        ASSERT_LT(box.Size().x, 112);

        app.Down(box.min + box.Size() * onBox + off);
        app.Up();
        EXPECT_EQ(clicks, answers ? 1 : 0) << where;
        Settle();
    }
}
