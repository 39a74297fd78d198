/*
 * Runs the Android-facing classes against a fake bridge that notes each outgoing call with its
 * arguments and keeps incoming receivers under a name. The tests stand in for the Java side: they
 * call a stored receiver to bring a message in, and compare the noted calls to see what went out.
 */
#include "packages/android/AdSettings.h"
#include "packages/android/AndroidNativeSharedPreferences.h"
#include "packages/android/SystemControlFNK.h"
#include "support/TestApp.h"
#include "ui/Button.h"

#include <gmock/gmock.h>

namespace
{
using namespace Fennrook;
using Call = Fake::AndroidBridge::Call;
using testing::ElementsAre;

TEST(SystemControlFNK, CountsReportsOverAllRunsAndSavesBeforeItTells)
{
    TestApp app;
    // Each pass is one run of the app. Relaunch() ends it and a new tracker is added, so the
    // second pass can reach 2 only if the count was restored from the saved settings.
    for (const int count : {1, 2})
    {
        auto& tracker = app.Add<SystemControlFNK>();
        int told = 0;
        tracker.OnANRDetected.Add(&app, [&](int anrCount) {
            told = anrCount;
            // Checked inside the listener, because the save has to exist by the time anyone is
            // told. In the first run this reads saves[0], and at() throws if nothing has been
            // saved yet. std::get also fixes the stored type as a 64-bit integer.
            EXPECT_EQ(std::get<std::int64_t>(app.settings.saves.at(count - 1).at("bKqdyq7u5zITYibD")), count);
        });
        app.Step();
        const auto callBack = app.android.receivers.at("SystemControlFNK");
        callBack("DebugFromJava", "hello");
        // No report has come in during this run yet, so a true result in the second pass comes
        // from the restored count.
        EXPECT_EQ(tracker.HadANR(), count > 1);

        callBack("ANRDetected", "stuck");
        EXPECT_EQ(told, count);
        app.Relaunch();
        // The copied receiver outlives the run that registered it. If this late message were
        // counted, the second pass would tell 3 instead of 2.
        callBack("ANRDetected", "too late");
    }
    EXPECT_EQ(app.Logged("[FROM JAVA]: hello"), 2);
    EXPECT_EQ(app.Logged("[ANR tracker]: "), 2);
}

TEST(SystemControlFNK, DrivesTheAndroidSide)
{
    TestApp app;
    auto& tracker = app.Add<SystemControlFNK>();
    auto& button = app.Add<Button>();
    app.Step();
    tracker.InitSystemControlFNK(button);
    tracker.CreateANR();

    EXPECT_FALSE(button.IsInteractable());
    // ElementsAre checks order and number, so start has to go out twice and forceANR last.
    EXPECT_THAT(app.android.calls, ElementsAre(Call{"SystemControlFNK.create"}, Call{"SystemControlFNK.start"},
                                               Call{"SystemControlFNK.start"}, Call{"SystemControlFNK.forceANR"}));
}

TEST(AndroidBridges, PassTheArgumentsThatTheAndroidSideExpects)
{
    TestApp app;
    // The bridge's answer differs from the default passed below, so getting "stored" back shows
    // that the answer is returned and not the default.
    app.android.result = "stored";
    const Platform::AndroidBridge::CurrentActivity activity;
    const std::vector<std::string> options{"LDU"};

    EXPECT_EQ(Utils::AndroidNativeSharedPreferences::GetSharedPreference("key", "default"), "stored");
    Utils::AndroidNativeSharedPreferences::SetSharedPreference("key", "value");
    AudienceNetwork::AdSettings::SetDataProcessingOptions(options);
    // The two overloads must stay distinct on the Java side: the short one sends the options
    // alone, not padded with two zeros.
    AudienceNetwork::AdSettings::SetDataProcessingOptions(options, 1, 1000);

    EXPECT_THAT(app.android.calls,
                ElementsAre(Call{"AndroidSharedPreferencesBridge.getString", {activity, "key", "default"}},
                            Call{"AndroidSharedPreferencesBridge.saveString", {activity, "key", "value"}},
                            Call{"com.facebook.ads.AdSettings.setDataProcessingOptions", {options}},
                            Call{"com.facebook.ads.AdSettings.setDataProcessingOptions", {options, 1, 1000}}));
}
} // namespace
