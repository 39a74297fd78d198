/*
 * Opens the collections book through the popup queue, as the menu does, and checks its two tabs of
 * backgrounds and stickers. The book animates its cover, a leaf and the tags at the side, so the
 * tests tap in the middle of these movements and then look for traces of them. The heights of the
 * tags before the first opening serve as the measure for a book at rest.
 */
#include "scenes/menu/CollectionsBook.h"

#include "game/player/DataAcces.h"
#include "scenes/common/SceneManagers.h"
#include "scenes/launch/Managers.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace
{
struct CollectionsBook : testing::Test
{
    // Level 12 lies between the unlock levels of the third and the fourth background, so the tests
    // have an open and a locked one side by side. The queue must be given the book, or it would
    // have nothing to show.
    static void BuildScene(GameObject& root)
    {
        DataAcces::SetCurrentLevel(12);
        Scenes::AddManagers(root);
        PopUpManager_Lettergrid& queue = Scenes::AddSceneManagers(root);
        queue._PopUpCollections = Scenes::AddCollectionsBook(root);
    }

    // The step builds the scene, and only then can the book be found and its tags be measured.
    void SetUp() override
    {
        app.Step();
        book = FindInScene<PopUpCollections>();
        restingTags = TagHeights();
    }

    void Open(float seconds)
    {
        PopUpManager_Lettergrid::Instance()->ShowCollectionsPopUp();
        app.Run(seconds);
    }

    void Close()
    {
        app.Press(Key::Escape);
        app.Run(0.25f);
    }

    std::vector<float> TagHeights() const
    {
        return {book->tf_backgroundsOn->GetPosition().y, book->tf_backgroundsOff->GetPosition().y,
                book->tf_stickersOn->GetPosition().y, book->tf_stickersOff->GetPosition().y};
    }

    // The two tabs must be exact opposites: whatever is on for one is off for the other. Cover,
    // leaf and tags must also be back where they belong, which an interrupted animation could
    // prevent.
    void ExpectAtRestOn(bool stickers) const
    {
        EXPECT_EQ(book->go_stickersCollection->IsActiveInHierarchy(), stickers);
        EXPECT_EQ(book->tf_stickersOn->IsActive(), stickers);
        EXPECT_NE(book->go_backgroundsCollection->IsActiveInHierarchy(), stickers);
        EXPECT_NE(book->tf_backgroundsOn->IsActive(), stickers);
        EXPECT_EQ((stickers ? book->cg_stickers : book->cg_backgrounds)->GetAlpha(), 1);
        EXPECT_NE(app.CanTap("BackgroundButton"), stickers);
        EXPECT_EQ(TagHeights(), restingTags);
        EXPECT_FALSE(app.Find("FrontCover").IsActive());
        EXPECT_FALSE(app.Find("Leaf").IsActive());
    }

    TestApp app{{{"Menu", BuildScene}}};
    Ref<PopUpCollections> book;
    std::vector<float> restingTags;
};

TEST_F(CollectionsBook, OpensAtTheBackgroundsOfWhichTheUnlockedCanBeChosen)
{
    Open(1.45f);
    // The page is still transparent after 1.45 seconds and has to be fully there 0.3 seconds
    // later.
    EXPECT_EQ(book->cg_backgrounds->GetAlpha(), 0);
    app.Run(0.3f);
    ExpectAtRestOn(false);

    const auto& cells = book->tf_backgroundsContent->Children();
    EXPECT_EQ(cells[3]->Find("UnlockLevel")->Get<Label>()->GetText(), "Level 20");
    app.Tap(*cells[2]);
    // This background needs level 20, so the tap is ignored and the choice stays at index 2.
    app.Tap(*cells[3]);
    EXPECT_EQ(DataAcces::GetCurrentBackgroundIndex(), 2);
    EXPECT_TRUE(cells[2]->Find("ChosenMark")->IsActive());
    EXPECT_FALSE(cells[0]->Find("ChosenMark")->IsActive());
}

TEST_F(CollectionsBook, TheStickerPageIsBuiltAtEachOpening)
{
    Open(2);
    Close();
    // The sticker is earned between two openings, so a page kept from the first would still show
    // it as empty.
    DataAcces::AddCurrentBadges();
    Open(2);

    std::vector<std::string> sprites;
    for (const auto& entry : book->tf_StickersContent->Children())
        sprites.push_back(entry->Get<Image>()->GetSprite().Name());
    ASSERT_EQ(sprites.size(), 12);
    EXPECT_EQ(sprites[0], "Art/Stickers/fox");
    EXPECT_EQ(sprites[1], "Art/Stickers/owl_empty");
}

TEST_F(CollectionsBook, ShowsTheLastTabChosenHoweverFastAndReopensAtTheBackgrounds)
{
    // The pauses range from taps without a break to almost half a second, so that taps fall into
    // different stages of the page turn.
    for (const float pause : {0.0f, 0.1f, 0.25f, 0.45f})
        for (const int taps : {1, 2, 3, 4})
        {
            SCOPED_TRACE(fmt::format("{} taps, {} s apart", taps, pause));
            const auto switchTabs = [&] {
                for (int tap = 0; tap < taps; ++tap)
                {
                    // The taps alternate and begin with the stickers, so an odd number ends there:
                    // three taps go to stickers, backgrounds, stickers.
                    app.Tap(tap % 2 == 0 ? "StickersTab" : "BackgroundsTab");
                    app.Run(pause);
                }
            };

            // While the book is still opening.
            Open(0.3f);
            switchTabs();
            app.Run(2);
            ExpectAtRestOn(taps % 2 == 1);

            // The book is closed right after the last tap, possibly with a page in the air, and
            // the next opening must show nothing of that.
            switchTabs();
            Close();
            Open(2);
            ExpectAtRestOn(false);
            Close();
        }
}
} // namespace
