#pragma once

#include "engine/Event.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace Desktop
{
/// Above the claims of all the game's popups.
inline constexpr int OVERLAY_KEY_ORDER = 1000;

/// A full-screen house ad. It takes every key, the back key closes it, and it runs on real time, since an ad network
/// may have stopped the game's.
class HouseAdCover : public Component
{
public:
    static constexpr float SECONDS_TO_REWARD = 5;

    /// Destroys the object.
    void Close();

    Event<> onRewarded;
    Event<> onClosed;

    // Set by the look.
    Ref<CanvasGroup> group;
    /// Turns slowly.
    Ref<GameObject> rays;
    /// A cover that has these two pays a reward.
    Ref<Image> progress;
    Ref<Label> secondsLeft;

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override { _paused = paused; }
    void CountDown();

    double _watched = 0;
    bool _paused = false;
    bool _rewarded = false;
    bool _closed = false;
};
} // namespace Desktop
