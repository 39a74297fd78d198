#pragma once

#include "packages/foundation/Singleton.h"
#include "packages/rate/ReviewFlow.h"

/// What the game's own rate buttons call. Unlike Fennrook::RateNativo, it asks for a review on every press.
class RateNativo : public FirstSingleton<RateNativo>
{
public:
    /// All that a rate button does: reports `source`, ends the reminders for good, and asks for the review.
    void RateFrom(const std::string& source);
    void Rate();
    void DontAskAgain();

    // Set by the scene.
    /// The store page's address, up to the package identifier.
    std::string androidRateUrl;

private:
    void Start() override;
    void OnApplicationFocus(bool focused) override { _flow.FocusChanged(focused); }

    Fennrook::ReviewFlow _flow;
};
