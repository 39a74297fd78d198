/*
 * Describes the managers of the whole run as a list of named templates, and gives the list to an
 * instancer that builds them in order. Each build function puts the components of one manager on a
 * single object and wires their events to each other. The order carries meaning: the ads wait for
 * the FirebaseManager that the analytics manager adds, and start only after the settings and
 * consent flags have been passed on.
 */
#include "scenes/launch/Managers.h"

#include "engine/Application.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/player/Persistance.h"
#include "packages/ads/admob/AdmobAdsNetwork.h"
#include "packages/ads/consent/ConsentManager.h"
#include "packages/ads/consent/SetSingularLimitDataSharing.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/ads/core/RemoteAdsConfigurationSetter.h"
#include "packages/ads/core/collapsible/CollapsibleBannerManager.h"
#include "packages/ads/core/collapsible/RemoteCollapsableBannerConfigurationSetter.h"
#include "packages/ads/levelplay/LevelPlayAdsNetwork.h"
#include "packages/android/SystemControlFNK.h"
#include "packages/events/EventManager.h"
#include "packages/events/FirebaseManager.h"
#include "packages/events/HealthEventSenders.h"
#include "packages/events/SingularManager.h"
#include "packages/foundation/InitializableSystemInitializationPassCallbacks.h"
#include "packages/foundation/NetworkManager.h"
#include "packages/foundation/PersistentObject.h"
#include "packages/foundation/UniqueNamedObject.h"
#include "packages/localization/Localization.h"
#include "packages/monetization/RevenueSenders.h"
#include "packages/popups/RemoteConfigPopupsManager.h"
#include "packages/rate/RateNativo.h"
#include "platform/AppConfig.h"
#include "scenes/common/GamePopups.h"
#include "scenes/launch/AdsDebuggerOverlay.h"

using namespace Fennrook;

namespace
{
// Wraps a build function as a template, so nothing is made until the template is used. The inner
// function keeps its own copy of the pointer and can outlive this call. UniqueNamedObject goes on
// last, when the manager's other components are in place, and is what the template returns.
Template<UniqueNamedObject> Manager(std::string name, void (*build)(GameObject&))
{
    return {std::move(name), [build](GameObject& object) -> UniqueNamedObject& {
                object.Add<PersistentObject>();
                build(object);
                return object.Add<UniqueNamedObject>();
            }};
}

void BuildLocalization(GameObject& object)
{
    using enum SystemLanguage;
    object.Add<Localization>()._languages = {English, Spanish, Portuguese, Italian,
                                             French,  Russian, Indonesian, German};
}

void BuildAnalytics(GameObject& object)
{
    object.Add<FirebaseManager>();
    object.Add<SingularManager>();
    object.Add<EventManager>();
    object.Add<FirebaseEvents>();
}

// The senders sit on the same object as the components whose events they listen to, so they share
// one lifetime. The low memory sender is given no event to listen to here.
void BuildHealthWatch(GameObject& object)
{
    object.Add<OnLowMemoryEventSender>();

    auto& tracker = object.Add<SystemControlFNK>();
    tracker.OnANRDetected.Add(&object.Add<OnANREventSender>(), &OnANREventSender::OnANRDetected);

    auto& network = object.Add<NetworkManager>();
    network.checkSecondsFrequency = 5;
    network.OnNetworkDisconnected.Add(&object.Add<NetworkDisconnectionEventSender>(),
                                      &NetworkDisconnectionEventSender::OnConnectionLost);
}

void BuildPopups(GameObject& object)
{
    Scenes::BuildPopupStack(object);
    object.Add<RateNativo>().googlePlayStoreUrl = Services().config.links.storePrefix;
}

// Returns the network so that BuildAds can place it in the manager's table.
LevelPlayAdsNetwork& AddLevelPlay(GameObject& object, const Platform::AppConfig::LevelPlayUnits& units)
{
    auto& levelPlay = object.Add<LevelPlayAdsNetwork>();
    levelPlay.m_appKey_android = units.appKey;
    levelPlay.m_bannerAdUnitId = units.banner;
    levelPlay.m_interstitialAdUnitId = units.interstitial;
    levelPlay.m_rewardedAdUnitId = units.rewarded;
    return levelPlay;
}

/// The manager picks its starting phase from the remote settings, and the SDKs read the consent flags as they start.
void StartAdsAfterConsent(GameObject& object, AdsManager& ads, ConsentManager& consent)
{
    auto& startUp = object.Add<InitializableSystemInitializationPassCallbacks>();
    startUp.checkSecondsInverval = 0.05f;
    auto& start = startUp.configs.emplace_back();
    // Systems and timeouts pair up by position: Firebase is given 3, and consent is waited for
    // until it passes. Instance() needs the analytics manager to have woken already.
    start.systems = {FirebaseManager::Instance(), consent};
    start.timeouts = {3, InitializableSystemInitializationPassCallbacks::UNTIL_PASS};
    // The callbacks are added in the order they are needed. StartInitialization must stay last, or
    // the ads would start before the remote settings and the data sharing limit are in place.
    start.callbacks.Add(&object.Add<RemoteAdsConfigurationSetter>(),
                        &RemoteAdsConfigurationSetter::SetAdsConfigurationFromRemote);
    start.callbacks.Add(&object.Add<SetSingularLimitDataSharing>(), &SetSingularLimitDataSharing::SetFromConsent);
    start.callbacks.Add(&ads, &AdsManager::StartInitialization);
}

void BuildAds(GameObject& object)
{
    const Platform::AppConfig::Ads& config = Services().config.ads;
    auto& adMob = object.Add<AdmobAdsNetwork>();
    adMob.m_ids_android = config.adMob;
    auto& levelPlay = AddLevelPlay(object, config.levelPlay);

    // The networks are made before the manager, which is given references to them. One AdMob
    // network fills the whole worldwide table, while the Russian table names LevelPlay three times
    // and leaves two places without a network.
    auto& ads = object.Add<AdsManager>();
    ads.m_worldWideAdsNetworks.fill(adMob);
    ads.m_russiaAdsNetworks = {levelPlay, levelPlay, levelPlay, nullptr, nullptr};
    ads.m_testAds = config.testAds;
    ads.m_avoidNoAdsPhaseForTest = config.avoidNoAdsPhase;
    ads.m_enableDebugger = config.debugger;
    // Only the template is handed over, so no overlay is built at this point.
    ads.m_debuggerTemplate = Scenes::AdsDebuggerOverlay();

    object.Add<CollapsibleBannerManager>();
    object.Add<RemoteCollapsableBannerConfigurationSetter>();
    object.Add<Monetization::OnPaidAdFirebaseEventSender>();
    object.Add<Monetization::OnPaidAdSingularEventSender>();

    auto& consent = object.Add<ConsentManager>();
    // Consent goes through AdMob, whichever of the two tables is in use.
    consent.m_adsNetwork = adMob;
    StartAdsAfterConsent(object, ads, consent);
}

void BuildRemotePopups(GameObject& object)
{
    auto& remotePopups = object.Add<RemoteConfigPopupsManager>();
    // Scenes are named by text here, so a renamed scene has to be renamed in these lines too.
    remotePopups.appStartTargetScene = "Menu";
    remotePopups.menuSceneName = "Menu";
    remotePopups.ignoredSceneNames = {"Splash", "Loader"};
}
} // namespace

// Keep "Ads" below "Analytics" in the list, since building it asks for the FirebaseManager's
// Instance.
void Scenes::AddManagers(GameObject& root)
{
    // Each has woken before the next is built, so that one can use the Instance of those above it.
    root.AddChild("Instancer").Add<UniqueNamedObjectInstancer>().templates = {
        Manager("Localization", BuildLocalization),
        Manager("Analytics", BuildAnalytics),
        Manager("HealthWatch", BuildHealthWatch),
        Manager("Persistance", [](GameObject& object) { object.Add<Persistance>(); }),
        Manager("Popups", BuildPopups),
        Manager("Ads", BuildAds),
        Manager("RemotePopups", BuildRemotePopups),
    };
}
