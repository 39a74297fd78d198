/*
 * Checks that DisableIfNoChild switches off an object that is still empty after its first frame,
 * but not one filled in between.
 */
#include "game/menu/DisableIfNoChild.h"

#include "support/TestApp.h"

#include <gtest/gtest.h>

TEST(DisableIfNoChildTest, GivesAContainerOneFrameToBeFilled)
{
    TestApp app;
    GameObject& empty = app.Add<DisableIfNoChild>().Object();
    GameObject& filledLate = app.Add<DisableIfNoChild>().Object();
    // Both components start here. The child comes only afterwards, so a check made at the start
    // would switch off filledLate too.
    app.Step();
    filledLate.AddChild("Item");
    app.Step(2);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_TRUE(filledLate.IsActive());
}
