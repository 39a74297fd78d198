/*
 * Checks that tweens bring an object to known values at known times, alone or in sequences, and
 * that eases and curves give the right numbers. The tween tests share a fixture whose object
 * begins at x 0 and scale 1; they run game time and read the object back. Callbacks write to a
 * string, which shows whether they ran and in what order.
 */
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace
{
struct Tweens : testing::Test
{
    float X() const { return object.GetPosition().x; }

    TestApp app;
    GameObject& object = SceneRoot().AddChild("Object");
    std::string trace;
};
} // namespace

TEST_F(Tweens, AnOrdinaryTweenSamplesItsStartAfterItsDelayAndEasesOut)
{
    TweenMoveX(object, 300, 1).SetDelay(0.5f).OnStart(&app, [&] { trace += "start "; }).OnComplete(&app, [&] {
        trace += "end";
    });
    app.Run(0.4f);
    // The object is moved during the delay, so the tween starts from 100, not 0. At 1 s it is
    // halfway, where easing out gives 0.75: 100 + 0.75 * 200 = 250. The y of 7 is left alone.
    object.SetPosition({100, 7});
    EXPECT_EQ(trace, "");

    app.Run(0.6f);
    EXPECT_NEAR(X(), 250, 0.01f);
    EXPECT_EQ(trace, "start ");
    app.Run(0.5f);
    EXPECT_EQ(object.GetPosition(), Vec2(300, 7));
    EXPECT_EQ(trace, "start end");
}

TEST_F(Tweens, AFromTweenJumpsBeforeItsDelayAndZeroDurationAppliesAtOnce)
{
    TweenMoveX(object, 40, 0);
    EXPECT_EQ(X(), 40);
    // From makes the given value the start and the object's present one the end. With no duration
    // the end is reached at once, so X is still 40.
    TweenMoveX(object, -500, 0).From();
    TweenScale(object, 3, 0).From(5.0f);
    EXPECT_EQ(X(), 40);
    EXPECT_EQ(object.GetScale(), 3);
    app.Step();

    // The jump to -500 comes now, though the move back waits a second. From(0.0f) names the start
    // itself and leaves 2 as the end.
    TweenMoveX(object, -500, 1).From().SetDelay(1);
    TweenScale(object, 2, 1).From(0.0f).SetDelay(1);
    EXPECT_EQ(X(), -500);
    EXPECT_EQ(object.GetScale(), 0);
    app.Run(2);
    EXPECT_EQ(X(), 40);
    EXPECT_EQ(object.GetScale(), 2);
}

TEST_F(Tweens, OneMadeByACallbackLivesFromTheNextFrame)
{
    TweenMoveX(object, 100, 0.5f).OnComplete(&app, [&] { TweenMoveX(object, 200, 1).SetEase(Ease::Linear); });
    app.Run(0.5f);
    EXPECT_EQ(X(), 100);
    // The new tween had no part in the frame that made it, so this is its first step, 1/60 s of
    // its one second.
    app.Step();
    EXPECT_NEAR(X(), 100 + 100.0f / 60, 0.01f);
}

TEST_F(Tweens, RunOnGameTimeWhileInactiveAndTheNewestWritesLast)
{
    object.SetActive(false);
    // After 0.5 s this tween alone would give 25 and the next one -50. The newer writes last, so
    // -50 is what shows.
    TweenMoveX(object, 100, 2).SetEase(Ease::Linear);
    TweenMoveX(object, -100, 1).From(0.0f).SetEase(Ease::Linear);
    app.Run(0.5f);
    EXPECT_NEAR(X(), -50, 0.01f);

    Time::SetScale(0);
    app.Run(5);
    EXPECT_NEAR(X(), -50, 0.01f);
}

TEST_F(Tweens, DieSilentlyWhenKilledOrWithTheirTarget)
{
    GameObject& doomed = SceneRoot().AddChild("Doomed");
    const auto note = [&] { trace += "completed"; };
    TweenScale(doomed, 2, 0.5f).OnComplete(&app, note);
    const Tween killed = TweenScale(object, 2, 0.5f).OnComplete(&app, note);
    // The sequence belongs to app, and its moves would begin at 0.2 s. Ending doomed and the
    // tweens of object before then must keep X at 0.
    Sequence(app).AppendInterval(0.2f).Append(TweenMoveX(object, 9, 0.1f)).Join(TweenMoveX(doomed, 9, 0.1f));

    doomed.Destroy();
    killed.Kill();
    app.Step();
    KillTweens(object);
    app.Run(1);

    EXPECT_EQ(trace, "");
    EXPECT_EQ(object.GetScale(), 1);
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, ASequencePlaysItsStepsInTurnAndCompletesAfterTheLastWrite)
{
    Sequence sequence(object);
    // Without the delay, the first move runs from 0 to 1 s, the joined scale from 0.5 to 1.5, the
    // callback comes at 1.5, and the second move runs from 2 to 3. The delay of 1 makes the length
    // 4.
    sequence.Append(TweenMoveX(object, 100, 1).SetEase(Ease::Linear))
        .Join(TweenScale(object, 0, 1).From().SetDelay(0.5f))
        .AppendCallback(&app, [&] { trace += std::to_string(int(object.GetScale())) + " "; })
        .AppendInterval(0.5f)
        .Append(TweenMoveX(object, 300, 1).SetEase(Ease::Linear))
        .SetDelay(1)
        .OnComplete(&app, [&] { trace += std::to_string(int(X())); });
    EXPECT_EQ(object.GetScale(), 0);
    EXPECT_FLOAT_EQ(sequence.Length(), 4);

    // At 1.5 s the first move is halfway, hence 50. At 3.5 s the second is halfway from 100 to
    // 300.
    app.Run(1.5f);
    EXPECT_NEAR(X(), 50, 0.01f);
    app.Run(2);
    EXPECT_NEAR(X(), 200, 0.01f);
    app.Run(0.5f);
    EXPECT_EQ(trace, "1 300");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweens, LoopsRestartTurnBackOrAddUp)
{
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, 25.0f}, {LoopType::Yoyo, 75.0f}, {LoopType::Incremental, 325.0f}})
    {
        const Tween tween = TweenMoveX(object, 100, 1).From(0.0f).SetEase(Ease::Linear).SetLoops(Tween::ENDLESS, type);
        // After three loops and a quarter, Restart is at 25 again, Yoyo is on its way back at 75,
        // and Incremental has 3 * 100 + 25.
        app.Run(3.25f);
        EXPECT_NEAR(X(), expected, 0.01f);
        // An endless tween left alive would go on writing X during the next type's turn.
        tween.Kill();
    }

    Sequence(object).AppendInterval(1).AppendCallback(&app, [&] { trace += "x"; }).SetLoops(3);
    app.Run(5);
    EXPECT_EQ(trace, "xxx");
}

TEST_F(Tweens, PunchesAndShakesEndAtRestEvenWhenTheyOverlap)
{
    object.SetPosition({10, 20});
    PunchPosition(object, {0, 15}, 0.3f, 4);
    app.Run(0.1f);
    EXPECT_GT(object.GetPosition().y, 30);

    // The shake begins while the punch holds the object off its rest. Taking the present place as
    // its own rest would leave the object there, not at (10, 20).
    ShakePosition(object, 0.5f, 40);
    PunchScale(object, 0.5f, 0.3f);
    app.Run(0.3f);
    EXPECT_NE(X(), 10);
    app.Run(0.3f);
    EXPECT_EQ(object.GetPosition(), Vec2(10, 20));
    EXPECT_EQ(object.GetScale(), 1);

    // A punch springs back past its rest, and at full elasticity almost as far.
    PunchScale(object, 0.5f, 1);
    float smallest = 1;
    for (int frame = 0; frame < 60; ++frame, app.Step())
        smallest = std::min(smallest, object.GetScale());
    EXPECT_LT(smallest, 0.7f);
    EXPECT_EQ(object.GetScale(), 1);

    // One that was killed is no rest for the next to return to.
    PunchScale(object, 0.5f, 1);
    app.Run(0.1f);
    KillTweens(object);
    object.SetScale(2);
    PunchScale(object, 0.5f, 0.3f);
    app.Run(0.5f);
    EXPECT_EQ(object.GetScale(), 2);
}

TEST(Easing, EasesSpanZeroToOneAndCurvesPassThroughTheirKeys)
{
    for (const Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::InOutSine,
                            Ease::InBack, Ease::OutBack})
    {
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_EQ(Evaluate(ease, 1), 1);
    }
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);

    const std::pair<Ease, float> quarterWay[] = {
        {Ease::Linear, 0.25f},       {Ease::InQuad, 0.0625f},     {Ease::OutQuad, 0.4375f},
        {Ease::InOutQuad, 0.125f},   {Ease::OutCubic, 0.578125f}, {Ease::InOutSine, 0.146447f},
        {Ease::InBack, -0.0641366f}, {Ease::OutBack, 0.8174097f}, {Ease::Flash, 0.5f},
    };
    for (const auto& [ease, progress] : quarterWay)
        EXPECT_NEAR(Evaluate(ease, 0.25f), progress, 1e-6f) << static_cast<int>(ease);
    // Flash rises to 1 at the middle and falls back to 0, so it has no place in the first loop.
    EXPECT_EQ(Evaluate(Ease::Flash, 0.5f), 1);
    EXPECT_EQ(Evaluate(Ease::Flash, 1), 0);

    // Each key's slope is that of the line between its neighbours.
    const Curve curve{{0, 0}, {0.25f, -1}, {1, 2}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), -1);
    // This is halfway between keys 0.75 apart, where the mean of -1 and 2 is 0.5. The slopes are 2
    // at the middle key and 4 at the last, which has a neighbour on one side only: 0.5 + 0.75 * (2
    // - 4) / 8 = 0.3125.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.625f), 0.3125f);
    EXPECT_NEAR(curve.Evaluate(0.26f), curve.Evaluate(0.24f), 0.1f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 2);
    // Before its first key a curve holds that key's value.
    const Curve late{{0.5f, 3}, {1, 4}};
    EXPECT_FLOAT_EQ(late.Evaluate(0.2f), 3);
}
