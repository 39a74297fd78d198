#pragma once

#include "engine/AudioSource.h"

namespace Fennrook::SplashBrasswillow
{
/// Switches the sound on, waits, and leaves the splash scene.
class SplashController : public Component
{
public:
    // Set by the scene.
    /// The next scene of the build, or else `sceneIdxToGo`.
    bool goToNextScene = true;
    int sceneIdxToGo = 1;
    Ref<AudioListener> audioListener;
    float secondsDelayToChangeScene = 0;

private:
    void Awake() override;
    Routine ChangeScene();
};
} // namespace Fennrook::SplashBrasswillow
