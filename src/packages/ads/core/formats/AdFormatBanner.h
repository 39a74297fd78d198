#pragma once

#include "packages/ads/core/formats/AdFormatBase.h"

namespace Fennrook
{
/// The banner, which remembers whether the game wants it on screen and appears as soon as it can. It counts as showing
/// until it is destroyed, also while it is hidden.
class AdFormatBanner final : public AdFormatBase
{
public:
    explicit AdFormatBanner(AdsManager& manager);

    bool visible() const { return _visible; }

    /// Waits for the SDK, and requests a banner when none is loaded.
    void Show();
    void Hide();

private:
    void Destroy() override;
    void Withdraw();
    void OnLoadedCallback();
    void OnLoadFailedCallback();

    bool _visible = false;
};
} // namespace Fennrook
