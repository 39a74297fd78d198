#pragma once

#include "packages/popups/RemoteConfigPopup.h"
#include "ui/Button.h"

namespace Fennrook
{
/// A remote popup that asks for a rating, until the player has rated or declined for good.
class RatePopup : public RemoteConfigPopup
{
public:
    static constexpr std::string_view PP_RateShown = "RateShown";

    /// Whether the player has rated or declined for good.
    static bool IsShown();

    void Rate();
    void CloseForever();

    // Set by the scene.
    Ref<Button> rateButton;
    Ref<Button> notShowAgainButton;
    /// These close it for now.
    std::vector<Ref<Button>> closeButtons;

private:
    void Awake() override;
    void Start() override;
};
} // namespace Fennrook
