#pragma once

#include "packages/ads/core/AdFormat.h"
#include "ui/Label.h"

namespace Fennrook
{
/// For testing: shows every line of the ads log, time-stamped and coloured by format. It outlives scene loads.
class AdsDebugger : public Component
{
public:
    /// Appends one line.
    void DebugPrint(const std::string& text, bool eraseFirst = false);
    void ClearDebug() { m_debugTexts->SetText(""); }

    // Set by the scene.
    Ref<Label> m_debugTexts;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAdsLog(const std::string& log, AdFormat context);
};
} // namespace Fennrook
