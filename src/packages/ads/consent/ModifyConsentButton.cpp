/*
 * Decides at Start whether the button can work now; if not, it hides the object and tries again
 * when the consent step passes.
 */
#include "packages/ads/consent/ModifyConsentButton.h"

#include "packages/ads/consent/ConsentManager.h"

namespace Fennrook
{
void ModifyConsentButton::Start()
{
    const Ref<ConsentManager> consent = ConsentManager::Instance();
    if (consent && consent->isConsentFormModificationEnabled())
    {
        Enable();
        return;
    }

    Object().SetActive(false);
    // Without a ConsentManager nothing is awaited and the object stays hidden.
    if (consent)
        consent->OnInitializationPass.Add(this, &ModifyConsentButton::Enable);
}

void ModifyConsentButton::Enable()
{
    ConsentManager& consent = *ConsentManager::Instance();
    // Keeps a later pass from adding the click handler a second time.
    consent.OnInitializationPass.Remove(this, &ModifyConsentButton::Enable);
    // The step also passes for players outside GDPR, who get no button.
    if (!consent.isConsentFormModificationEnabled())
        return;

    Object().SetActive(true);
    _button->onClick.Add(this, &ModifyConsentButton::ButtonClick);
}

void ModifyConsentButton::ButtonClick()
{
    ConsentManager::Instance()->ShowConsentForm();
}
} // namespace Fennrook
