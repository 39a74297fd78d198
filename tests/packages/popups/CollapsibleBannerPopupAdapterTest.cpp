/*
 * Checks that a popup's panel and objects switch between the normal and the collapsed layout along
 * with the collapsible banner. AddAdapter builds the stack, the popup and both layouts, and steps
 * the app once so that the adapter is running. The banner manager, where there is one, is added
 * before the adapter.
 */
#include "packages/popups/CollapsibleBannerPopupAdapter.h"
#include "packages/ads/core/ScriptedAds.h"
#include "packages/ads/core/collapsible/CollapsibleBannerManager.h"
#include "packages/popups/TestPopups.h"

namespace Fennrook
{
namespace
{
class PopupAdapter : public ScriptedAds
{
protected:
    void AddAdapter()
    {
        AddTestPopupStack();
        adapter = app.Add<CollapsibleBannerPopupAdapter>();
        adapter->popup = AddTestPopup("popup");
        adapter->panel = SceneRoot().AddChild("Panel");
        // The layouts differ in position, size and anchors, so ExpectCollapsed notices if just one
        // of them is not applied. The normal one names no anchors and is expected at the centre.
        adapter->normalPanelRect = {{0, 1}, {800, 900}};
        adapter->collapsedPanelRect = {{0, -400}, {800, 600}, {0.5f, 1}, {0.5f, 1}};
        adapter->normalModeObjects = {SceneRoot().AddChild("Large")};
        adapter->collapsedModeObjects = {SceneRoot().AddChild("Small")};
        app.Step();
    }

    void ExpectCollapsed(bool collapsed)
    {
        EXPECT_EQ(adapter->panel->GetPosition().y, collapsed ? -400 : 1);
        EXPECT_EQ(adapter->panel->GetSize().y, collapsed ? 600 : 900);
        EXPECT_EQ(adapter->panel->Transform().anchors, collapsed ? Anchor::Top : Anchor::Centre);
        EXPECT_EQ(app.Find("Large").IsActive(), !collapsed);
        EXPECT_EQ(app.Find("Small").IsActive(), collapsed);
    }

    Ref<CollapsibleBannerPopupAdapter> adapter;
};

TEST_F(PopupAdapter, FollowsTheBannerWhileEnabledAndLooksAgainAtEachOpening)
{
    auto& banners = app.Add<CollapsibleBannerManager>();
    banners.SetCollapsibleBannerCofiguration({.StartingGame = 1});
    StartAds();
    AddAdapter();

    // A disabled adapter misses the banner's appearance, but opening the popup reads the banner's
    // state afresh, even while the adapter is still disabled.
    adapter->SetEnabled(false);
    banners.ShowBanner(true, true);
    ExpectCollapsed(false);
    adapter->popup->Open();
    ExpectCollapsed(true);

    adapter->SetEnabled(true);
    banners.HideBanner();
    ExpectCollapsed(false);
    banners.ShowBanner(true, false);
    ExpectCollapsed(true);
}

TEST_F(PopupAdapter, WithoutABannerManagerTheLayoutIsNormal)
{
    AddAdapter();
    adapter->popup->Open();
    ExpectCollapsed(false);
}
} // namespace
} // namespace Fennrook
