/*
 * Tests the consent step that comes before the ads, with a fake consent service whose status,
 * errors and form the tests control. The manager's frames update the status and load a form where
 * one is needed; Dismiss then plays the user's answer and sets the resulting status. The step
 * passes, fails and is tried again, or in manual mode stays pending until the form is let show.
 * The last tests check what depends on the result: the button that reopens the form, and the limit
 * on data sharing.
 */
#include "packages/ads/Networks.h"
#include "packages/ads/consent/ModifyConsentButton.h"
#include "packages/ads/consent/SetSingularLimitDataSharing.h"

namespace Fennrook
{
namespace
{
using Status = Platform::Consent::Status;
using Error = Platform::Consent::FormError;

struct ConsentTest : Networks
{
    Button& AddModifyButton()
    {
        Button& button = app.Add<Button>();
        button.Object().Add<ModifyConsentButton>();
        return button;
    }

    Fake::Consent& service = app.adMob.consent;
};

TEST_F(ConsentTest, TheStepEndsWithoutAFormUnlessOneIsNeededAndHasLoaded)
{
    using enum InitializationStatus;
    const struct
    {
        const char* name;
        Status status;
        std::optional<Error> updateError;
        std::optional<Error> loadError;
        // Obtained passes even if the form cannot be loaded, while Required without a form fails.
        // Of the two update errors, 3 lets the step pass and 2 makes it fail.
        InitializationStatus outcome;
        // False where the update failed, although the service is set to Required, because the
        // status was not learned.
        bool underGDPR;
        const char* logged;
    } cases[] = {
        {"not required", Status::NotRequired, {}, {}, PASS, false, "ConsentStatus = NotRequired"},
        {"obtained", Status::Obtained, {}, {}, PASS, true, "PrivacyOptionsRequirementStatus: Required"},
        {"obtained, no form", Status::Obtained, {}, Error{1, "x"}, PASS, true, "form. Error code: 1. Error msg:x"},
        {"required, no form", Status::Required, {}, Error{1, "x"}, FAIL, true, "ConsentStatus = Required"},
        {"misconfigured", Status::Required, Error{3, "x"}, {}, PASS, false, "Error 3: Publishers misconfig"},
        {"offline", Status::Required, Error{2, "x"}, {}, FAIL, false, "Error 2: Unkown"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        Relaunch();
        // Each case expects its line exactly once, so lines from earlier cases must go.
        app.log.clear();
        // Require changes the fake service, which outlasts Relaunch, so the row that is not
        // required has to come first.
        if (test.status != Status::NotRequired)
            service.Require(test.status);
        service.updateError = test.updateError;
        service.loadError = test.loadError;
        app.Step(3);

        EXPECT_EQ(consent->initializationStatus(), test.outcome);
        EXPECT_EQ(consent->isUserUnderGDPR(), test.underGDPR);
        EXPECT_EQ(consent->isConsentFormModificationEnabled(), test.underGDPR);
        EXPECT_FALSE(service.IsFormUp());
        EXPECT_EQ(app.Logged(test.logged), 1);
    }
}

TEST_F(ConsentTest, AStateItCannotTellIsLoggedAsUnknown)
{
    using Options = Platform::Consent::PrivacyOptions;
    // Numbers cast to values that the log has no name for; both fields must then read Unknown.
    const std::pair<Status, Options> states[] = {{Status{4}, Options{3}}, {Status{-1}, Options{-1}}};
    for (const auto& [status, options] : states)
    {
        Relaunch();
        app.log.clear();
        service.status = status;
        service.privacyOptions = options;
        service.loadError = Error{1, "x"};
        app.Step(3);
        EXPECT_EQ(app.Logged("PrivacyOptionsRequirementStatus: Unknown"), 1) << static_cast<int>(options);
        EXPECT_EQ(app.Logged("ConsentStatus = Unknown"), 1) << static_cast<int>(status);
    }
}

TEST_F(ConsentTest, TheFormComesBackUntilAdsMayBeRequested)
{
    service.Require();
    app.Step(3);
    // The form was answered but the status is still Required, so ads may not be requested and the
    // step will be tried again.
    service.Dismiss(Status::Required);
    EXPECT_EQ(consent->initializationStatus(), InitializationStatus::FAIL);

    app.Run(2.1f);
    ASSERT_TRUE(service.IsFormUp());
    // An error on dismissal fails the step even though the status now reads Obtained.
    service.Dismiss(Status::Obtained, Error{4, "x"});
    EXPECT_EQ(consent->initializationStatus(), InitializationStatus::FAIL);

    // Puts the status back to Required; left at Obtained, the next try would pass without a form.
    // The wait below is longer than the first one, 4.1 s against 2.1 s.
    service.Require();
    app.Run(4.1f);
    ASSERT_TRUE(service.IsFormUp());
    service.Dismiss(Status::Obtained);
    EXPECT_TRUE(consent->IsInitialized());
}

TEST_F(ConsentTest, InManualModeOnlyTheFormThatWasLetShowEndsTheStep)
{
    service.Require();
    consent->m_manualConsentShow = true;
    app.Run(1);
    EXPECT_FALSE(service.IsFormUp());

    // Shows the form but does not count as permission to end the step, so even an Obtained answer
    // leaves it PENDING.
    consent->ShowConsentForm();
    ASSERT_TRUE(service.IsFormUp());
    service.Dismiss(Status::Obtained);
    EXPECT_EQ(consent->initializationStatus(), InitializationStatus::PENDING);

    consent->ManualConsentFormToInitialize();
    ASSERT_TRUE(service.IsFormUp());
    service.Dismiss(Status::Obtained);
    EXPECT_TRUE(consent->IsInitialized());

    // Once the step has passed, a further call brings up no form.
    consent->ManualConsentFormToInitialize();
    EXPECT_FALSE(service.IsFormUp());
}

TEST_F(ConsentTest, InManualModeAnEarlyPermissionShowsTheFormWhenItLoads)
{
    service.Require();
    consent->m_manualConsentShow = true;
    // Comes before the first frame, when no form can have loaded. The permission is kept and takes
    // effect when the form arrives.
    consent->ManualConsentFormToInitialize();
    app.Step(3);
    EXPECT_TRUE(service.IsFormUp());
}

TEST_F(ConsentTest, UnderGDPRTheButtonAppearsWithThePassAndReopensOneForm)
{
    service.Require();
    // Added while the step is still running, so it has to appear by itself when the step passes;
    // the late button below is added after that.
    Button& early = AddModifyButton();
    app.Step(3);
    EXPECT_FALSE(early.Object().IsActive());
    service.Dismiss(Status::Obtained);
    EXPECT_TRUE(early.Object().IsActive());

    // A press whose form fails to load shows nothing, and must not spoil the presses that follow.
    service.loadError = Error{1, "x"};
    early.onClick.Raise();
    app.Step();
    EXPECT_FALSE(service.IsFormUp());

    service.loadError.reset();
    // Counts from here on, so the failed attempt is left out: the presses of both buttons together
    // may cost one load.
    service.formLoads = 0;
    Button& late = AddModifyButton();
    for (const Button* button : {&early, &late})
    {
        button->onClick.Raise();
        app.Step();
        ASSERT_TRUE(service.IsFormUp());
        // Answering Required in a reopened form does not take back the pass, as the last check
        // confirms.
        service.Dismiss(Status::Required);
    }
    EXPECT_EQ(service.formLoads, 1);
    EXPECT_TRUE(consent->IsInitialized());
}

TEST_F(ConsentTest, OutsideGDPRTheButtonStaysHiddenAndDataSharingUnlimited)
{
    const Button& button = AddModifyButton();
    app.Step(3);
    ASSERT_TRUE(consent->IsInitialized());
    EXPECT_FALSE(button.Object().IsActive());

    // Without GDPR, sharing is set to unlimited and no opt-in is sent.
    app.Add<SetSingularLimitDataSharing>().SetFromConsent();
    EXPECT_EQ(app.attribution.dataSharingLimited, false);
    EXPECT_FALSE(app.attribution.optedIn);
}
} // namespace
} // namespace Fennrook
