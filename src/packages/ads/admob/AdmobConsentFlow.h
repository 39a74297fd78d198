#pragma once

#include "engine/Ref.h"
#include "platform/Consent.h"

namespace Fennrook
{
/// The AdMob adapter's dealings with the consent service, on behalf of the ConsentManager.
class AdmobConsentFlow : public Tracked
{
public:
    /// The first flow: updates the information, shows the form if one is needed, and ends the consent step.
    void UpdateConsentInfo();
    /// Shows the first flow's form, if it has loaded.
    void ShowFirstForm();
    /// Lets the player change their answer. It neither ends the consent step nor changes a flag.
    void ShowFormOnDemand();

private:
    using Form = std::shared_ptr<Platform::Consent::Form>;
    using MaybeError = Platform::Consent::MaybeError;

    void OnConsentInfoUpdated(const MaybeError& error);
    void OnConsentFormLoadedOnInitialize(Form form, const MaybeError& error);
    void OnConsentDismissedOnInitialize(const MaybeError& error);
    void OnConsentFormLoadedOnDemand(Form form, const MaybeError& error);
    void OnConsentDismissedOnDemand(const MaybeError& error);

    Form m_consentForm;
};
} // namespace Fennrook
