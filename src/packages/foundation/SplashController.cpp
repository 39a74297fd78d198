/*
 * One routine, begun on waking, does the waiting and loading: from scene index 0 it loads 1, or
 * sceneIdxToGo when goToNextScene is off.
 */
#include "packages/foundation/SplashController.h"

#include "engine/SceneManager.h"

namespace Fennrook::SplashBrasswillow
{
void SplashController::Awake()
{
    audioListener->SetEnabled(true);
    StartRoutine(ChangeScene());
}

Routine SplashController::ChangeScene()
{
    co_await Seconds(secondsDelayToChangeScene);
    SceneManager::Load(goToNextScene ? SceneManager::ActiveIndex() + 1 : sceneIdxToGo);
}
} // namespace Fennrook::SplashBrasswillow
