#pragma once

#include "engine/GameObject.h"
#include "packages/popups/Popup.h"

namespace Fennrook
{
/// Gives a popup a second layout, which leaves room for a collapsible banner for as long as one is on screen.
class CollapsibleBannerPopupAdapter : public Component
{
public:
    struct PanelRect
    {
        Vec2 anchoredPosition{0};
        Vec2 sizeDelta{0};
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};

        void Set(GameObject& rt) const { rt.Place({anchorMin, anchorMax}, anchoredPosition, sizeDelta); }
    };

    // Set by the scene.
    Ref<Popup> popup;
    Ref<GameObject> panel;
    PanelRect normalPanelRect;
    PanelRect collapsedPanelRect;
    /// Each is active in its own layout only.
    std::vector<Ref<GameObject>> normalModeObjects;
    std::vector<Ref<GameObject>> collapsedModeObjects;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void CheckLayout();
    void SwitchLayout(bool collapsed);
};
} // namespace Fennrook
