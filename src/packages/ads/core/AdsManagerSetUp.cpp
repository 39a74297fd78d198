// The half of AdsManager that decides which formats are in use and starts them. The show rules are in AdsManager.cpp.

#include "packages/ads/core/AdsManager.h"

#include "engine/Log.h"

namespace Fennrook
{
namespace
{
constexpr AdFormat UNASKED_FORMATS[] = {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::APP_OPEN};
constexpr AdFormat ALL_FORMATS[] = {AdFormat::BANNER, AdFormat::INTERSTITIAL, AdFormat::REWARDED,
                                    AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN};

std::string_view ToString(AdsManager::InitMode mode)
{
    constexpr std::string_view NAMES[] = {"NONE", "NORMAL", "REMOVE_ADS"};
    // The modes start at -1, so adding one makes NONE entry 0 and REMOVE_ADS entry 2.
    return NAMES[static_cast<int>(mode) + 1];
}
} // namespace

// The order matters: BindFormats reads the table that ChooseRegion fills, and ListenToCloses
// subscribes only formats that are in use, which binding decides.
void AdsManager::Awake()
{
    FirstSingleton::Awake();
    ChooseRegion();
    CollectNetworks();
    BindFormats();
    // Before anyone else can listen, so that they find the next ad requested and the spacing restarted.
    ListenToCloses();
}

void AdsManager::Start()
{
    if (m_enableDebugger)
        ShowDebugger();
    // StartInitialization may already have been called by now; checking the status keeps this from
    // undoing the SetEnabled(true) in InitializeAdsSystem.
    SetEnabled(initializationStatus() != InitializationStatus::NONE);
}

void AdsManager::ChooseRegion()
{
    LocationInfo location = LocationInfo::Get();
    if (m_debugRegion != LocationInfo::Region::NONE)
    {
        Log::Info("FORCED REGION: {0}", ToString(m_debugRegion));
        location.region = m_debugRegion;
    }
    m_regionAdsNetworks =
        location.region == LocationInfo::Region::RUSSIA ? m_russiaAdsNetworks : m_worldWideAdsNetworks;
}

void AdsManager::CollectNetworks()
{
    // Takes adapters from this object's components, not from the region's table. The list can
    // therefore hold adapters that no format uses; they are started and waited for like the others
    // until ShutDownIdleNetworks drops them.
    for (const auto& component : Object().Components())
    {
        auto* network = dynamic_cast<AdsNetwork*>(component.get());
        if (network && network->IsSDKActive())
            m_adsNetworks.emplace_back(network);
        else if (network)
            Log::Error("AdsNetwork {} SDK is not active. Are you missing a symbol definition?", network->NetworkName());
    }
}

void AdsManager::BindFormats()
{
    for (std::size_t i = 0; i < AD_FORMAT_COUNT; ++i)
        adFormats[i]->SetAdsNetwork(m_regionAdsNetworks[i]);
}

void AdsManager::ListenToCloses()
{
    for (AdFormatBase* format : adFormats)
        if (IsAutoRequested(*format))
            format->OnClosed.Add(format, &AdFormatBase::UpdateRequest);
    // App-open ads are left out, so closing one does not delay the next interstitial.
    for (const AdFormat format : {AdFormat::INTERSTITIAL, AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL})
        GetAdFormatBase(format).OnClosed.Add(this, &AdsManager::UpdateFullScreenAdShownTime);
}

bool AdsManager::IsAutoRequested(const AdFormatBase& format) const
{
    return format.isUsingFormat() && std::ranges::count(m_autoRequestAdFormats, format.format()) > 0;
}

void AdsManager::Initialize()
{
    Log(fmt::format("Initialization mode: {0}", ToString(m_initMode)));
    if (m_initMode == InitMode::REMOVE_ADS)
    {
        is_ad_removed = true;
        // Unbinding must come before InitializeAdsSystem, whose IsAutoRequested check then passes
        // these formats over instead of loading them.
        for (const AdFormat format : UNASKED_FORMATS)
            GetAdFormatBase(format).SetAdsNetwork(nullptr);
        OnAdsRemoved.Raise();
    }
    InitializeAdsSystem();
}

void AdsManager::InitializeAdsSystem()
{
    // Load comes before InitializeSDK, so for an SDK that is not yet ready it only leaves a
    // subscription. An SDK that becomes ready inside its InitializeSDK call then finds the
    // requests waiting.
    for (AdFormatBase* format : adFormats)
        if (IsAutoRequested(*format))
            Load(format->format());
    // The test ids have to replace the production ones before any SDK starts here, because
    // readiness sets off the requests made above.
    if (m_testAds)
        for (const Ref<AdsNetwork>& network : m_adsNetworks)
            network->SetTestIds();

    Log(fmt::format("Device memory: {} GB", DeviceMemoryGigabytes()));
    // Has to change the configuration before InitPhases, which picks the starting phase.
    if (m_avoidNoAdsPhaseForTest)
        m_adsConfig.SetAvoidNoAdsPhase();
    _phases.InitPhases();

    for (const Ref<AdsNetwork>& network : m_adsNetworks)
        network->InitializeSDK();
    SetEnabled(true);
    StartRoutine(WaitForNetworks());
}

Routine AdsManager::WaitForNetworks()
{
    // Checks once a second. Every collected adapter must be ready, also one that serves no format
    // in this region; with no adapters the condition holds at once and initialisation passes.
    while (!std::ranges::all_of(m_adsNetworks, &AdsNetwork::IsSDKInitialized))
        co_await RealSeconds(1);
    InitializationPass();
}

void AdsManager::RemoveAds()
{
    RemoveAdFormats(UNASKED_FORMATS);
}

void AdsManager::RemoveAllAdFormats()
{
    RemoveAdFormats(ALL_FORMATS);
}

void AdsManager::RemoveAdFormats(std::span<const AdFormat> adFormatsToRemove)
{
    if (is_ad_removed)
    {
        Log("[AdsManager.RemoveAds] Ads already removed.");
        return;
    }

    Log("Non on demand Ads disabled");
    is_ad_removed = true;
    _phases.Stop();
    // Freeing a load in flight starts the next one, which must not be one that is about to go too.
    for (const AdFormat format : adFormatsToRemove)
        ad_request_queue.Withdraw(GetAdFormatBase(format));
    for (const AdFormat format : adFormatsToRemove)
    {
        // Freed while its adapter is still bound, since dropping an ad is the adapter's work;
        // unbinding first would leave the format nothing to call.
        GetAdFormatBase(format).Free();
        GetAdFormatBase(format).SetAdsNetwork(nullptr);
    }
    OnAdsRemoved.Raise();
}

void AdsManager::RestoreAds()
{
    is_ad_removed = false;
    // Removal leaves the region's table untouched, so binding from it again brings the removed
    // formats back. It must precede the loop below, because IsAutoRequested skips a format that is
    // not in use.
    BindFormats();
    _phases.Start();
    for (AdFormatBase* format : adFormats)
        if (IsAutoRequested(*format))
            Load(format->format());
}

void AdsManager::ShutDownIdleNetworks()
{
    for (const Ref<AdsNetwork>& network : m_adsNetworks)
    {
        // Goes by the bindings of the moment, so call this after a removal to catch the adapters
        // it left without a format. Adapters that serve only the other region count as idle too.
        if (std::ranges::any_of(adFormats, [&](const AdFormatBase* format) { return format->adsNetwork() == network; }))
            continue;
        if (network->IsSDKInitialized())
            network->ShutDown();
        else
            Log(network->NetworkName() + " SDK not initialized. Shut down cancelled");
    }
}

void AdsManager::ShowDebugger()
{
    // The debugger is created on the first call and afterwards only switched on and off; without a
    // template the call does nothing.
    if (m_debuggerObject)
        m_debuggerObject->SetActive(true);
    else if (m_debuggerTemplate)
        m_debuggerObject = Instantiate(m_debuggerTemplate);
}

void AdsManager::HideDebugger()
{
    if (m_debuggerObject)
        m_debuggerObject->SetActive(false);
}
} // namespace Fennrook
