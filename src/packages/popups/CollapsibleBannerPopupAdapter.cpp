/*
 * Switches a popup between its normal and collapsed layouts. The state is read from the banner
 * manager at the start and at each opening, and its visibility event delivers changes in between.
 * Both ways end in SwitchLayout, which sets everything anew and so may be repeated.
 */
#include "packages/popups/CollapsibleBannerPopupAdapter.h"

#include "packages/ads/core/collapsible/CollapsibleBannerManager.h"

namespace Fennrook
{
void CollapsibleBannerPopupAdapter::Start()
{
    popup->OnOpen.Add(this, &CollapsibleBannerPopupAdapter::CheckLayout);
    // The popup may have been opened by something that started earlier.
    CheckLayout();
}

void CollapsibleBannerPopupAdapter::OnEnable()
{
    // Changes are heard only while this is enabled; one missed while disabled is picked up at the
    // popup's next opening.
    if (auto banners = CollapsibleBannerManager::Instance())
        banners->OnCollapsibleBannerChangedVisibility.Add(this, &CollapsibleBannerPopupAdapter::SwitchLayout);
}

void CollapsibleBannerPopupAdapter::OnDisable()
{
    if (auto banners = CollapsibleBannerManager::Instance())
        banners->OnCollapsibleBannerChangedVisibility.Remove(this, &CollapsibleBannerPopupAdapter::SwitchLayout);
}

void CollapsibleBannerPopupAdapter::CheckLayout()
{
    const auto banners = CollapsibleBannerManager::Instance();
    // No manager means no banner, hence the normal layout.
    SwitchLayout(banners && banners->isCollapsibleBannerVisible());
}

void CollapsibleBannerPopupAdapter::SwitchLayout(bool collapsed)
{
    (collapsed ? collapsedPanelRect : normalPanelRect).Set(*panel);
    for (const Ref<GameObject>& object : normalModeObjects)
        object->SetActive(!collapsed);
    for (const Ref<GameObject>& object : collapsedModeObjects)
        object->SetActive(collapsed);
}
} // namespace Fennrook
