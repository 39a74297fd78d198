/*
 * Runs two chains of callbacks against the consent service. The first updates the consent
 * information, loads the form, shows it if an answer is still needed and hands the result to
 * ConsentManager::ConsentProcessEnd, which passes or fails the step. In manual mode it pauses with
 * the loaded form until ShowFirstForm is called. The second chain serves a player who reopens the
 * form; it uses the same m_consentForm but only logs its errors.
 */
#include "packages/ads/admob/AdmobConsentFlow.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "packages/ads/consent/ConsentManager.h"
#include "platform/AdMob.h"

namespace Fennrook
{
using Platform::Consent;

namespace
{
/// No retry can mend it, so it does not keep the ads from starting.
constexpr int PUBLISHER_MISCONFIGURATION = 3;

Consent& Service()
{
    return Services().adMob.GetConsent();
}

/// The privacy options' states are the first three of the consent's. A state past `last`, which a newer service may
/// report, reads as unknown.
template <class Status>
std::string_view NameOf(Status status, Status last)
{
    constexpr std::string_view NAMES[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    const int index = static_cast<int>(status);
    // With PrivacyOptions::Required as `last`, at index 2, a state of 3 gives "Unknown" and not
    // "Obtained", which that enum does not have.
    return index >= 0 && index <= static_cast<int>(last) ? NAMES[index] : NAMES[0];
}

// Logs the error, if there is one, and tells whether there was. A missing form without an error is
// not noticed here, so the first flow tests the form as well.
bool HasConsentFormError(const Consent::MaybeError& error)
{
    if (error)
        Log::Info("Error loading consent form. Error code: {}. Error msg:{}", error->code, error->message);
    return error.has_value();
}
} // namespace

void AdmobConsentFlow::UpdateConsentInfo()
{
    Service().Update(ConsentManager::Instance()->tagForChildDirectedTreatment(),
                     Bind(this, &AdmobConsentFlow::OnConsentInfoUpdated));
}

void AdmobConsentFlow::OnConsentInfoUpdated(const MaybeError& error)
{
    ConsentManager& manager = *ConsentManager::Instance();
    if (error)
    {
        Log::Error("Error updating consent info. Error code: {0}. Error msg:{1}", error->code, error->message);
        // Code 3 ends the step as passed, and any other code ends it as failed.
        const bool misconfigured = error->code == PUBLISHER_MISCONFIGURATION;
        if (misconfigured)
            Log::Error("Error {0}: Publishers misconfig. Initialize Ad System", error->code);
        else
            Log::Error("Error {0}: Unkown", error->code);
        manager.ConsentProcessEnd(misconfigured);
        return;
    }

    const Consent::PrivacyOptions requirement = Service().GetPrivacyOptionsRequirement();
    Log::Info("Consent info updated");
    Log::Info("PrivacyOptionsRequirementStatus: {0}", NameOf(requirement, Consent::PrivacyOptions::Required));
    // Has to precede LoadForm: the load's callback copies this flag into the one that allows the
    // form to be reopened.
    manager.SetUserUnderGDPR(requirement == Consent::PrivacyOptions::Required);
    Service().LoadForm(Bind(this, &AdmobConsentFlow::OnConsentFormLoadedOnInitialize));
}

void AdmobConsentFlow::OnConsentFormLoadedOnInitialize(Form form, const MaybeError& error)
{
    ConsentManager& manager = *ConsentManager::Instance();
    // Done before any ConsentProcessEnd, because listeners to the step's passing, such as
    // ModifyConsentButton, read the flag at that moment.
    manager.SetConsentFormModificationEnabled();
    const bool failed = HasConsentFormError(error) || !form;
    const Consent::Status status = Service().GetStatus();
    Log::Info("[AdsManager] ConsentStatus = {0}", NameOf(status, Consent::Status::Obtained));

    // The status is tested before the failure: where no answer is needed or one is already stored,
    // a form that did not load is no obstacle, and CanRequestAds decides.
    if (status == Consent::Status::NotRequired || status == Consent::Status::Obtained)
        manager.ConsentProcessEnd(Service().CanRequestAds());
    else if (failed)
        manager.ConsentProcessEnd(false);
    else
    {
        m_consentForm = std::move(form);
        // Outside manual mode the form shows at once. In manual mode it waits, unless the
        // permission came while it was still loading.
        if (!manager.manualConsentShow() || manager.allowToShowConsentForm())
            ShowFirstForm();
    }
}

void AdmobConsentFlow::ShowFirstForm()
{
    if (m_consentForm)
        m_consentForm->Show(Bind(this, &AdmobConsentFlow::OnConsentDismissedOnInitialize));
}

void AdmobConsentFlow::OnConsentDismissedOnInitialize(const MaybeError& error)
{
    // The answered form is let go, so a later ShowFormOnDemand loads a fresh one.
    m_consentForm.reset();
    ConsentManager::Instance()->ConsentProcessEnd(!HasConsentFormError(error) && Service().CanRequestAds());
}

void AdmobConsentFlow::ShowFormOnDemand()
{
    if (m_consentForm)
        m_consentForm->Show(Bind(this, &AdmobConsentFlow::OnConsentDismissedOnDemand));
    else
        Service().LoadForm(Bind(this, &AdmobConsentFlow::OnConsentFormLoadedOnDemand));
}

void AdmobConsentFlow::OnConsentFormLoadedOnDemand(Form form, const MaybeError& error)
{
    m_consentForm = HasConsentFormError(error) ? nullptr : std::move(form);
    // Calls back only with a form in hand, so ShowFormOnDemand takes its show branch and a failed
    // load is not repeated in a loop.
    if (m_consentForm)
        ShowFormOnDemand();
}

void AdmobConsentFlow::OnConsentDismissedOnDemand(const MaybeError& error)
{
    // Called for its logging alone; the result does not matter here.
    HasConsentFormError(error);
}
} // namespace Fennrook
