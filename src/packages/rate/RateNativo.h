#pragma once

#include "packages/foundation/Singleton.h"
#include "packages/rate/ReviewFlow.h"

namespace Fennrook
{
/// Asks for a review, one request at a time. After an error of the review service it asks no more in this run.
class RateNativo : public Singleton<RateNativo>
{
public:
    void Rate();
    void SetIOSIDNumber(std::string iOSidNumber) { iOS_id_number = std::move(iOSidNumber); }

    // Set by the scene.
    /// The store page's address, up to the package identifier.
    std::string googlePlayStoreUrl;
    /// For a port whose store knows the game by number.
    std::string iOS_id_number;

private:
    void OnApplicationFocus(bool focused) override { _flow.FocusChanged(focused); }

    ReviewFlow _flow;
    bool androidRateRequested = false;
};
} // namespace Fennrook
