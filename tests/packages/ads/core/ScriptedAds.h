/*
 * Lets a test play the part of an ad SDK. The manager's requests end in the adapter's System
 * methods, which record them; the test then answers with Loads, FailsToLoad or ShowsAndCloses, and
 * these raise events on the manager's format objects. What the adapter claims to have loaded
 * changes with those answers and with destroy calls, not with a create or a show. The fixture
 * builds app, manager and adapter and carries out the start in the order it needs.
 */
#pragma once

#include "engine/Log.h"
#include "packages/ads/core/AdsManager.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

#include <set>

namespace Fennrook
{
/// An adapter that reports only when a test tells it to. It records what it is asked, as "create BANNER". Like a real
/// one it may serve too few formats: it has no rewarded interstitial unless told to.
class ScriptedNetwork : public AdsNetwork
{
public:
    using enum AdFormat;

    void Ready() { OnSDKInitializedEvent(); }
    void Loads(AdFormat format)
    {
        // The claim comes before the event, so a handler that asks the adapter at once finds the
        // ad loaded.
        held.insert(format);
        FormatObject(format).OnLoadedEvent(Info());
    }
    void FailsToLoad(AdFormat format)
    {
        held.erase(format);
        FormatObject(format).OnLoadFailedEvent(Info());
    }
    void ShowsAndCloses(AdFormat format)
    {
        // The ad is given up first: the close requests a new one, and a request is cancelled while
        // the format counts as loaded.
        held.erase(format);
        FormatObject(format).OnShowEvent(Info());
        FormatObject(format).OnClosedEvent(Info());
    }
    AdCallbackInfo Info() const { return {.type = NetworkName()}; }
    /// What it was asked since the last look.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    // Tests also edit this directly, to make the adapter's claim and its events disagree.
    std::set<AdFormat> held;
    bool active = true;
    bool servesRewardedInterstitial = false;

private:
    // Goes through the current manager, so one must exist before a test raises an event.
    static AdFormatBase& FormatObject(AdFormat format) { return AdsManager::Instance()->GetAdFormatBase(format); }
    void Note(const char* call, AdFormat format) { calls.push_back(fmt::format("{} {}", call, ToString(format))); }
    void Drop(AdFormat format)
    {
        // Recorded even if nothing was created, so a destroy call in a list does not prove that
        // there was an ad.
        held.erase(format);
        Note("destroy", format);
    }

    std::string NetworkName() const override { return "SCRIPTED"; }
    bool IsSDKActive() const override { return active; }
    void SetIds() override {}
    void SetTestIds() override { calls.emplace_back("test ids"); }
    void InitializeSDK() override { calls.emplace_back("initialize"); }
    void DestroyAllAdFormats() override { calls.emplace_back("destroy all"); }
    // The expected banner height in AdsManagerTest is worked out from these 50 dp.
    int GetDP() const override { return 50; }

    bool HasBannerFormat() const override { return true; }
    bool IsBannerAdLoaded() const override { return held.contains(BANNER); }
    void SystemShowBanner() override { Note("show", BANNER); }
    void SystemHideBanner() override { Note("hide", BANNER); }
    void SystemDestroyBanner() override { Drop(BANNER); }
    void SystemCreateBanner() override { Note("create", BANNER); }

    bool HasInterstitialFormat() const override { return true; }
    bool IsInterstitialAdLoaded() const override { return held.contains(INTERSTITIAL); }
    void SystemShowInterstitial() override { Note("show", INTERSTITIAL); }
    void SystemDestroyInterstitial() override { Drop(INTERSTITIAL); }
    void SystemCreateInterstitial() override { Note("create", INTERSTITIAL); }

    bool HasRewardedFormat() const override { return true; }
    bool IsRewardedAdLoaded() const override { return held.contains(REWARDED); }
    void SystemShowRewarded() override { Note("show", REWARDED); }
    void SystemDestroyRewarded() override { Drop(REWARDED); }
    void SystemCreateRewarded() override { Note("create", REWARDED); }

    bool HasRewardedInterstitialFormat() const override { return servesRewardedInterstitial; }
    bool IsRewardedInterstitialAdLoaded() const override { return held.contains(REWARDED_INTERSTITIAL); }
    void SystemShowRewardedInterstitial() override { Note("show", REWARDED_INTERSTITIAL); }
    void SystemCreateRewardedInterstitial() override
    {
        // When the format is not served, the base class logs that it is not implemented and no
        // create is recorded.
        if (servesRewardedInterstitial)
            Note("create", REWARDED_INTERSTITIAL);
        else
            AdsNetwork::SystemCreateRewardedInterstitial();
    }

    bool HasAppOpenFormat() const override { return true; }
    bool IsAppOpenAdLoaded() const override { return held.contains(APP_OPEN); }
    void SystemShowAppOpenAd() override { Note("show", APP_OPEN); }
    void SystemDestroyAppOpenAd() override { Drop(APP_OPEN); }
    void SystemCreateAppOpenAd() override { Note("create", APP_OPEN); }
};

/// An ads manager with every format bound to one scripted adapter. Its fields can be set until the first frame.
class ScriptedAds : public testing::Test
{
protected:
    using enum AdFormat;
    using Calls = std::vector<std::string>;

    explicit ScriptedAds(std::vector<Scene> scenes = {}) : app(std::move(scenes)) { AddAds(); }

    // Call it again after a relaunch, so that ads and network refer to the objects of the new
    // launch.
    void AddAds()
    {
        ads = app.Add<AdsManager>();
        ads->Object().KeepAcrossScenes();
        network = ads->Object().Add<ScriptedNetwork>();
        ads->m_worldWideAdsNetworks.fill(network);
    }

    /// Starts the manager and its SDK, with these formats requested automatically.
    void StartAds(std::vector<AdFormat> autoRequested = {})
    {
        ads->m_autoRequestAdFormats = std::move(autoRequested);
        app.Step();
        ads->StartInitialization();
        // Drops the calls of the initialisation. What Ready sets off stays recorded, so a test can
        // check the first create.
        network->calls.clear();
        network->Ready();
    }

    /// As StartAds, and every one of them loads.
    void StartAdsLoaded(const std::vector<AdFormat>& formats)
    {
        StartAds(formats);
        // The order of the list is the order of the queue, so each answer finds its format loading
        // and starts the next one.
        for (const AdFormat format : formats)
            network->Loads(format);
        network->calls.clear();
    }

    /// Lets real time pass in a single frame.
    void Skip(double seconds)
    {
        // One late frame brings one tick of the played time, however long the gap, where app.Run
        // would bring many.
        app.clock.Advance(seconds);
        app.Step();
    }

    // Declared first, so it exists before AddAds uses it and outlives the two references.
    TestApp app;
    Ref<AdsManager> ads;
    Ref<ScriptedNetwork> network;
};
} // namespace Fennrook
