#pragma once

#include "game/popups/PopUpBehaviour.h"

/// Offers coins for watching an ad. It stays open until the ad has paid.
class PopUpRewardedCoins : public PopUpBehaviour
{
public:
    /// Where this offer came from, for the analytics.
    void SetSource(std::string source);
    void WatchRewarded();

    // Set by the scene.
    int _adReward = 50;

private:
    void Reward();

    std::string _source;
};
