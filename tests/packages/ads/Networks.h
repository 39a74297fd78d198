#pragma once

#include "packages/ads/admob/AdmobAdsNetwork.h"
#include "packages/ads/consent/ConsentManager.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/ads/levelplay/LevelPlayAdsNetwork.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace Fennrook
{
/// The ads manager with both adapters over the fake SDKs: AdMob worldwide, LevelPlay in Russia. A test plays out the
/// ads that it shows. Fields can be set until the first frame.
class Networks : public testing::Test
{
protected:
    using enum AdFormat;
    using Texts = std::vector<std::string>;

    Networks()
    {
        app.adMob.playsOut = false;
        app.levelPlay.playsOut = false;
        Build();
    }

    /// Begins again on the same fake world.
    void Relaunch()
    {
        app.Relaunch();
        Build();
    }

    /// Runs the consent step, starts the manager and lets the automatic requests load.
    void StartAds()
    {
        app.Step(3);
        ads->StartInitialization();
        app.Step(12);
    }

    /// From now on `heard` notes the format's events.
    void Listen(AdFormat format)
    {
        AdFormatBase& object = ads->GetAdFormatBase(format);
        const std::pair<Event<>&, const char*> events[] = {
            {object.OnLoaded, "loaded"}, {object.OnLoadFailed, "load failed"}, {object.OnShown, "shown"},
            {object.OnClosed, "closed"}, {object.OnClicked, "clicked"},        {object.OnImpression, "impression"}};
        for (const auto& event : events)
            event.first.Add(&app, [this, name = event.second] { heard.emplace_back(name); });
    }

    Texts TakeHeard() { return std::exchange(heard, {}); }

    TestApp app;
    Ref<AdsManager> ads;
    Ref<AdmobAdsNetwork> adMob;
    Ref<LevelPlayAdsNetwork> levelPlay;
    Ref<ConsentManager> consent;
    Texts heard;
    std::vector<AdRevenueData> revenue;

private:
    void Build()
    {
        ads = app.Add<AdsManager>();
        adMob = ads->Object().Add<AdmobAdsNetwork>();
        adMob->m_ids_android = {
            {"b-high", "b-medium", "b-normal"}, {"i-high", "i-medium", "i-normal"}, "r", "ri", "ao"};
        levelPlay = ads->Object().Add<LevelPlayAdsNetwork>();
        levelPlay->m_appKey_android = "key";
        consent = ads->Object().Add<ConsentManager>();
        consent->m_adsNetwork = adMob;

        ads->m_worldWideAdsNetworks.fill(adMob);
        ads->m_russiaAdsNetworks = {levelPlay, levelPlay, levelPlay};
        ads->OnPaidEvent.Add(&app, [this](const AdRevenueData& data) { revenue.push_back(data); });
        ads->OnRewardAmountEarned.Add(&app, [this](const std::string& label, double amount) {
            heard.push_back(fmt::format("earned {} {}", amount, label));
        });
    }
};
} // namespace Fennrook
