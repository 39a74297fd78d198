#pragma once

#include "packages/ads/core/AdFormat.h"
#include "ui/Button.h"

namespace Fennrook
{
/// Makes the button on its object usable only while an ad of one format is loaded. What a click does is up to the
/// scene.
class ButtonAdFormat : public Component
{
public:
    // Set by the scene.
    /// Anything but one of the five formats leaves the button unusable.
    AdFormat _adFormat = AdFormat::Count;
    bool _loadOnStart = true;
    Event<> onLoaded;
    Event<> onShown;

private:
    void Awake() override;
    void Start() override;
    void OnAdLoaded();
    void OnAdShown();

    Ref<Button> _button;
};
} // namespace Fennrook
