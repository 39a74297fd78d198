/*
 * Covers the player's two collections, backgrounds and stickers. For backgrounds, the stored index
 * passes through BackgroundManager to a listener that puts the sprite on an image, and levels
 * decide what is unlocked. The fixture's Begin() sets this up with four backgrounds, two of which
 * share a level. For stickers, the number of completed cycles alone splits the album into earned,
 * next and still locked ones.
 */
#include "game/player/BackgroundItemCollection.h"
#include "game/player/BackgroundListener.h"
#include "game/player/BackgroundManager.h"
#include "game/player/DataAcces.h"
#include "game/player/StickersManager.h"
#include "packages/localization/Localization.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace
{
// The references stay empty until Begin() is called, so a test can first add components of its own
// and choose the stored index.
struct Backgrounds : testing::Test
{
    /// The listener comes first, so that it starts before the manager does.
    void Begin(int storedIndex)
    {
        DataAcces::SetCurrentBackgroundIndex(storedIndex);
        image = app.Add<Image>();
        image->Object().Add<BackgroundListener>();
        manager = app.Add<BackgroundManager>();
        // Each entry has its sprite, the level that unlocks it and its small sprite. "b" and "c"
        // share level 10 so that a test can tell which one is announced.
        manager->_objects = {{"a", 1, "small a"}, {"b", 10, "small b"}, {"c", 10, "small c"}, {"d", 20, "small d"}};
        app.Step();
    }

    std::string Shown() const { return image->GetSprite().Name(); }

    TestApp app;
    Ref<Image> image;
    Ref<BackgroundManager> manager;
};

std::string Names(const std::vector<Sprite>& sprites)
{
    std::string names;
    for (const Sprite& sprite : sprites)
        names += sprite.Name();
    return names;
}
} // namespace

TEST_F(Backgrounds, TheStoredOneShowsAndTheNextWrapsAround)
{
    // 3 is the last index, so the next background is 0 again, and that is what gets stored.
    Begin(3);
    EXPECT_EQ(Shown(), "d");
    manager->NextBackground();
    EXPECT_EQ(Shown(), "a");
    EXPECT_EQ(DataAcces::GetCurrentBackgroundIndex(), 0);
}

TEST_F(Backgrounds, IndicesOutsideTheListAreHarmless)
{
    // 4 is one past the end. A stored index out of range shows the first background, whereas a
    // lookup goes to the nearest end: -3 gives "a" and 9 gives "d". Choosing 9 stores the
    // corrected 3.
    Begin(4);
    EXPECT_EQ(Shown(), "a");
    EXPECT_EQ(manager->GetBackgroundById(-3)._background, Sprite("a"));
    EXPECT_EQ(manager->GetBackgroundById(9)._background, Sprite("d"));
    manager->SetBackground(9);
    EXPECT_EQ(DataAcces::GetCurrentBackgroundIndex(), 3);
}

TEST_F(Backgrounds, TheFirstOfExactlyTheLevelIsAnnounced)
{
    Begin(0);
    Sprite sprite;
    // "b" and "c" both unlock at 10, and the earlier one, index 1, is announced.
    DataAcces::SetCurrentLevel(10);
    EXPECT_TRUE(manager->UnlocksBackground(sprite));
    EXPECT_EQ(sprite, Sprite("b"));
    EXPECT_EQ(manager->UnlockedBackgroundIndex(), 1);

    DataAcces::NextLevel();
    // At level 11 both are unlocked already, but none at exactly 11. The sprite left from the
    // first call must be cleared, not kept.
    EXPECT_FALSE(manager->UnlocksBackground(sprite));
    EXPECT_FALSE(sprite);
}

TEST_F(Backgrounds, ACellNamesItsLevelInThePlayersLanguageUntilItIsUnlocked)
{
    // The blank at the end of each text matters: the number is put straight after it, as in "At
    // level 10".
    app.resources.texts["Texts"] = "code,English,German\nunlockAt,At level ,Ab Level \n";
    auto& localization = app.Add<Fennrook::Localization>();
    auto& cell = app.Add<BackgroundItemCollection>();
    cell.img_BackgroundImage = app.Add<Image>();
    cell.go_backgroundImage = cell.img_BackgroundImage->Object();
    cell.txt_levelToUnlock = app.Add<Label>();
    Begin(0);

    // One level short of the 10 that "b" needs, so the cell shows the level in place of the
    // picture.
    DataAcces::SetCurrentLevel(9);
    cell.Init(1);
    EXPECT_FALSE(cell.go_backgroundImage->IsActive());
    EXPECT_EQ(cell.txt_levelToUnlock->GetText(), "At level 10");
    // The label has to follow the change of language by itself, with no second Init.
    localization.NextLanguage();
    EXPECT_EQ(cell.txt_levelToUnlock->GetText(), "Ab Level 10");

    DataAcces::NextLevel();
    cell.Init(1);
    EXPECT_TRUE(cell.go_backgroundImage->IsActive());
    EXPECT_EQ(cell.img_BackgroundImage->GetSprite(), Sprite("small b"));
    EXPECT_EQ(cell.txt_levelToUnlock->GetText(), "");
}

TEST(Stickers, TheAlbumFollowsTheCompletedCycles)
{
    TestApp app;
    auto& album = app.Add<StickersManager>();
    album._stickers = {"A", "B"};
    album._stickersLocked = {"a", "b"};
    album._stickersEmpty = {"1", "2"};

    // Earned, last, next, locked and empty, after 0 to 3 cycles.
    for (const char* expected : {"||a|ab|12", "A|A|b|b|2", "AB|B|||", "AB|B|||"})
    {
        EXPECT_EQ(fmt::format("{}|{}|{}|{}|{}", Names(album.GetUnlockedSticker()), album.GetLastSticker().Name(),
                              album.GetCurrentSticker().Name(), Names(album.GetLockedSticker()),
                              Names(album.GetEmptySticker())),
                  expected);
        // Counts the cycle after the check, so the first line of expectations stands for none
        // completed.
        DataAcces::AddCurrentBadges();
    }
}
