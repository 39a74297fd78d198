#include "game/popups/RateNativo.h"

#include "engine/Application.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/player/DataAcces.h"
#include "packages/ads/core/AdsManager.h"
#include "platform/Settings.h"

void RateNativo::RateFrom(const std::string& source)
{
    if (auto events = FirebaseEvents::Instance())
        events->manual_rate(source);
    DataAcces::SetRatedAlready();
    Rate();
}

void RateNativo::Rate()
{
    DontAskAgain();
    // The way back from the sheet or the store is no occasion for an app-open ad.
    if (auto ads = Fennrook::AdsManager::Instance())
        ads->SetAppPausedInternally();
    StartRoutine(_flow.Run(androidRateUrl));
}

void RateNativo::DontAskAgain()
{
    Services().settings.SetInt("Rated", 1);
    Services().settings.Save();
}

void RateNativo::Start()
{
    if (!IsTheInstance())
        DestroyComponent();
}
