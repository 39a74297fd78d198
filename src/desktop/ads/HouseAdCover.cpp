/*
 * Runs a full-screen ad on the seconds it has been watched, from which each update derives the
 * fade, the turn of the rays and, where there is a reward, the countdown.
 */
#include "desktop/ads/HouseAdCover.h"

#include "engine/Input.h"
#include "engine/Time.h"

#include <cmath>

namespace Desktop
{
namespace
{
constexpr float FADE_SECONDS = 0.15f;
constexpr float RAYS_DEGREES_A_SECOND = -15;
/// The frame after a stay in the background is as long as that stay, and nobody watched it.
constexpr float LONGEST_STEP = 0.5f;
} // namespace

void HouseAdCover::Awake()
{
    // The look sets the group after it adds this component, so that must be done before Awake
    // runs.
    group->SetAlpha(0);
    Input::ClaimKeys(*this, OVERLAY_KEY_ORDER, [this](Key key) {
        if (key == Key::Escape)
            Close();
        return true;
    });
}

void HouseAdCover::Update()
{
    if (_paused || _closed)
        return;

    _watched += std::min(Time::RealDelta(), LONGEST_STEP);
    // Half of the fade, 0.075 seconds, gives an alpha of 0.5.
    group->SetAlpha(std::min(static_cast<float>(_watched) / FADE_SECONDS, 1.0f));
    rays->SetRotation(static_cast<float>(_watched) * RAYS_DEGREES_A_SECOND);
    if (progress && !_rewarded)
        CountDown();
}

void HouseAdCover::CountDown()
{
    const double left = SECONDS_TO_REWARD - _watched - Time::TOLERANCE;
    progress->SetFill(static_cast<float>(_watched) / SECONDS_TO_REWARD);
    // Rounds up: after 3.2 seconds 1.8 are left, and the label says 2.
    secondsLeft->SetText(std::to_string(std::lround(std::ceil(left))));
    _rewarded = left <= 0;
    if (_rewarded)
        onRewarded.Raise();
}

void HouseAdCover::Close()
{
    // Both buttons and the back key lead here, and only the first call gets through.
    if (std::exchange(_closed, true))
        return;
    Object().Destroy();
    onClosed.Raise();
}
} // namespace Desktop
