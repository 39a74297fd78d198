/*
 * Runs the launch as one routine: it records the session, waits for the services, starts the
 * engagement service and loads the next scene. The player's data is written before the first wait,
 * so a launch that is broken off while waiting has still been counted.
 */
#include "game/menu/GameLoader.h"

#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "game/player/DataAcces.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/events/FirebaseManager.h"
#include "packages/foundation/WaitUntilOrSkipAfterTime.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/Settings.h"

using Fennrook::AdsManager;
using Fennrook::FirebaseManager;
using Fennrook::WaitUntilOrSkipAfterTime;

namespace
{
// In seconds, for each service by itself.
constexpr float LONGEST_WAIT_FOR_A_SERVICE = 5;

/// A service that is not there is not waited for.
template <class Service>
bool IsReadyOrAbsent()
{
    const auto service = Service::Instance();
    return !service || service->IsInitialized();
}
} // namespace

Routine GameLoader::Launch()
{
    Services().device.SetMultiTouch(false);
    RecordLaunch();

    // This wait has no time limit: until a FirebaseManager exists, the launch stays here.
    co_await Until([] { return static_cast<bool>(FirebaseManager::Instance()); });
    // The waits follow one another, so together these two can hold the launch up for ten seconds.
    co_await WaitUntilOrSkipAfterTime(IsReadyOrAbsent<FirebaseManager>, LONGEST_WAIT_FOR_A_SERVICE);
    co_await WaitUntilOrSkipAfterTime(IsReadyOrAbsent<AdsManager>, LONGEST_WAIT_FOR_A_SERVICE);

    Services().engagement.Initialize();
    Services().engagement.EnablePushNotifications();

    co_await Seconds(0.5f);
    LoadScene();
}

void GameLoader::RecordLaunch()
{
    // The batch lives until the end of the function and so spans the writes of PlayerActivity as
    // well.
    const Platform::Settings::Batch batch(Services().settings);
    PlayerActivity();
    DataAcces::RestartRateShown();
    DataAcces::SetMenuShown(false);
}

void GameLoader::PlayerActivity()
{
    DataAcces::SetCurrentLoginTime();
    DataAcces::SetLastDailyLoginTime();
    DataAcces::AddSesionCount(1);
    DataAcces::RateSession();
}

void GameLoader::LoadScene() const
{
    SceneManager::Load(_SceneToGo);
}

void GameLoader::TestConfig() const
{
    if (!useTestConfig)
        return;

    // The values replace the stored ones and are not added to them.
    const Platform::Settings::Batch batch(Services().settings);
    DataAcces::SetCurrentProgress(currentProgress);
    DataAcces::SetCurrentCoins(currentCoins);
    DataAcces::SetCurrentBombs(currentBombs);
    DataAcces::SetCurrentFans(currentFans);
    DataAcces::SetCurrentHints(currentHints);
}
