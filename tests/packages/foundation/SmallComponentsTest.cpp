/*
 * Covers small helpers that share little beyond the TestApp they mostly run in: phone settings,
 * shake detection, a 32-bit mask, and utilities for objects, screen geometry, waiting and
 * shuffling. The tests set the fake device or build a few objects, step the app where work is
 * spread over frames, and compare exact results.
 */
#include "packages/foundation/Accelerometer.h"
#include "packages/foundation/EnumMask.h"
#include "packages/foundation/PhoneSettings.h"
#include "packages/foundation/Utility.h"
#include "support/TestApp.h"
#include "ui/Animator.h"
#include "ui/Image.h"

#include <gmock/gmock.h>

namespace
{
TEST(PhoneSettings, ReachTheDeviceAndTheObject)
{
    TestApp app;
    // The frame rate is rounded to the nearest whole number, 120, and not cut to 119.
    app.device.screen.refreshRate = 119.88;
    app.Add<NeverSleepPhone>();
    app.Add<Multitouch>();
    // With no target chosen the object is switched off. The one with android set stays active, so
    // the tests count as an Android build.
    auto& elsewhere = app.Add<ActivateOnBuildTarget>();
    auto& here = app.Add<ActivateOnBuildTarget>();
    here.android = true;
    app.Step();

    EXPECT_EQ(app.device.targetFrameRate, 120);
    EXPECT_TRUE(app.device.neverSleep);
    EXPECT_FALSE(app.device.multiTouch);
    EXPECT_FALSE(elsewhere.Object().IsActive());
    EXPECT_TRUE(here.Object().IsActive());
}

TEST(Accelerometer, AJoltIsAShakeUntilTheFilterCatchesUp)
{
    TestApp app;
    // A steady 3 g from the first frame on is no shake, so the filter has to begin at the first
    // reading and not at zero.
    app.device.acceleration = {0, -3, 0};
    int shakes = 0;
    app.Add<Accelerometer>().OnShake.Add(&app, [&] { ++shakes; });
    app.Run(1);
    app.device.acceleration = {1.9f, -3, 0};
    // The jolt of 1.9 g along x stays under the threshold of 2 g. Ten seconds also let the filter
    // absorb it, so that the next jolt differs by 3 g along z alone.
    app.Run(10);
    EXPECT_EQ(shakes, 0);

    // 3 g, shrinking by a sixtieth a frame, stay above 2 g for 24 frames.
    app.device.acceleration = {1.9f, -3, 3};
    app.Run(10);
    EXPECT_EQ(shakes, 24);
}

TEST(EnumMask, TakesIndicesModulo32)
{
    EnumMask mask;
    mask.Set(31, true);
    // 33 modulo 32 is 1, so this sets bit 1 and leaves 0b10 once bit 31 is cleared.
    mask.Set(33, true);
    EXPECT_TRUE(mask.Get(31));
    mask.Set(31, false);
    EXPECT_EQ(mask.Get(), 0b10);

    // SetAll takes a number of bits, not an index: 5 sets the lowest five. 37 wraps to 5 and so
    // asks the same question.
    mask.SetAll(5);
    EXPECT_EQ(mask.Get(), 0b11111);
    EXPECT_TRUE(mask.IsAllSet(37));
    mask.Add(0b100001);
    // The mask is now 0b111111, and IsAllSet(5) wants exactly the lowest five bits, so the extra
    // one makes it false.
    EXPECT_FALSE(mask.IsAllSet(5));
    // Clears bits 1, 2 and 6, leaving 0b111001. Bit 6 was not set and is left alone, which an
    // arithmetic subtraction would not do.
    mask.Substract(0b1000110);
    EXPECT_EQ(mask.Get(), 0b111001);

    // 32 wraps to 0 bits, so the mask becomes empty instead of full.
    mask.SetAll(32);
    EXPECT_TRUE(mask.IsAllUnset());
    EXPECT_EQ(mask.Invert().Get(), -1);
    // Invert changes the mask itself as well as returning it.
    EXPECT_EQ(mask.Get(), -1);
}

TEST(Utility, FindsAndDestroysChildren)
{
    TestApp app;
    GameObject& parent = SceneRoot().AddChild("Parent");
    parent.AddChild("Shown");
    parent.SetActive(false);
    // The child's own flag counts, not its parent's: "Shown" is not returned although its inactive
    // parent hides it.
    EXPECT_EQ(Utility::GetFirstInactiveChildren(parent), nullptr);
    parent.AddChild("Hidden").SetActive(false);
    EXPECT_EQ(Utility::GetFirstInactiveChildren(parent), parent.Find("Hidden"));

    Utility::DestroyAllChildren(parent);
    // The children are gone only after a step, as destruction is deferred.
    app.Step();
    EXPECT_TRUE(parent.Children().empty());
}

TEST(Utility, MeasuresTheScreenAndWhatIsOnIt)
{
    TestApp app;
    app.device.screen.height = 2400;
    GameObject& panel = SceneRoot().AddChild("Panel").Place(Anchor::Centre, {100, 0}, {40, 20});
    panel.SetScale(2);
    panel.Add<Image>().SetRaycastTarget(true);
    app.Step();

    EXPECT_EQ(Utility::CameraWorldRect(), (Rect{{-540, -1200}, {540, 1200}}));
    // The panel's size of 40 by 20 doubles to 80 by 40 around (100, 0), so x runs from 60 to 140
    // and y from -20 to 20. The origin, tried next, lies outside it.
    EXPECT_EQ(Utility::ToWorldRect(panel), (Rect{{60, -20}, {140, 20}}));
    app.Down({0, 0});
    EXPECT_FALSE(Utility::IsOverGUI(app.GetStage()));
    app.Move(app.CentreOf(panel));
    EXPECT_TRUE(Utility::IsOverGUI(app.GetStage()));
}

TEST(Utility, WaitsForFramesAndAnimations)
{
    TestApp app;
    auto& animator = app.Add<Animator>();
    animator.DefineEntry([&] { return Sequence(animator).AppendInterval(1); });
    app.Step();

    std::string called;
    animator.StartRoutine(Utility::CallAfterFrames(2, [&] { called += '2'; }));
    animator.StartRoutine(Utility::CallAfterFrames(0, [&] { called += '0'; }));
    const RoutineHandle wait = animator.StartRoutine(Utility::WaitForAnimation(animator));
    app.Step();
    EXPECT_EQ(called, "0");
    app.Step();
    EXPECT_EQ(called, "02");
    // The wait has seen 1 + 1 + 57 = 59 steps here, one short of the animation's second.
    app.Step(57);
    EXPECT_TRUE(wait.IsRunning());
    app.Step();
    EXPECT_FALSE(wait.IsRunning());
}

TEST(Utility, ShufflesInPlace)
{
    TestApp app;
    const std::vector<int> sorted{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> list = sorted;
    EXPECT_THAT(Utility::Shuffle(list), testing::UnorderedElementsAreArray(sorted));
    // The line above shows that no element was lost or doubled; this one shows that the list
    // itself was reordered and not a copy.
    EXPECT_NE(list, sorted);
}
} // namespace
