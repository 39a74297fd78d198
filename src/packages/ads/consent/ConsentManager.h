#pragma once

#include "packages/ads/core/AdsNetwork.h"
#include "packages/foundation/InitializableSystem.h"

namespace Fennrook
{
/// The step that gathers the player's privacy consent before any ad is requested, and the flags that come of it. It
/// passes when ads may be requested.
class ConsentManager : public SingletonInitializableSystem<ConsentManager>
{
public:
    bool isUserUnderGDPR() const { return m_userUnderGDPR; }
    /// Whether the player may reopen the form.
    bool isConsentFormModificationEnabled() const { return m_isConsentFormModificationEnabled; }

    /// In manual mode, lets the first form show: now, or as soon as it has loaded.
    void ManualConsentFormToInitialize();
    /// Reopens the form, whatever the state of the step.
    void ShowConsentForm() { m_adsNetwork->ShowConsentForm(); }

    // For the adapters.
    bool manualConsentShow() const { return m_manualConsentShow; }
    bool allowToShowConsentForm() const { return m_allowToShowConsentForm; }
    bool tagForChildDirectedTreatment() const { return m_tagForChildDirectedTreatment; }
    void SetUserUnderGDPR(bool userUnderGDPR) { m_userUnderGDPR = userUnderGDPR; }
    void SetConsentFormModificationEnabled() { m_isConsentFormModificationEnabled = m_userUnderGDPR; }
    void ConsentProcessEnd(bool success);

    // Set by the scene.
    /// The adapter that runs the flow.
    Ref<AdsNetwork> m_adsNetwork;
    /// The first form waits for ManualConsentFormToInitialize.
    bool m_manualConsentShow = false;
    /// All players are treated as children.
    bool m_tagForChildDirectedTreatment = false;

private:
    void Initialize() override { UpdateConsentInfo(); }
    void UpdateConsentInfo() { m_adsNetwork->UpdateConsentInfo(); }

    bool m_allowToShowConsentForm = false;
    bool m_userUnderGDPR = false;
    bool m_isConsentFormModificationEnabled = false;
};
} // namespace Fennrook
