/*
 * Turns moments of play into opened popups. Start reads the configuration at once or when Firebase
 * has initialized, and Initialize then begins to listen for scene changes and closed
 * interstitials. Each moment goes through InvokeGameMoment, which raises that moment's event,
 * takes the popups gathered in popupsConditionMet and opens them by priority. Sessions and games
 * are counted before their moment is raised, so that conditions see the new numbers.
 * BeforeInterstitial adds a chain to this: the last popup closes, OnPopupQueueEnded is raised, the
 * ad is requested, and the callback runs when the ad closes.
 */
#include "packages/popups/RemoteConfigPopupsManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/events/FirebaseManager.h"
#include "platform/Resources.h"

namespace Fennrook
{
void RemoteConfigPopupsManager::Awake()
{
    Singleton::Awake();
    // Load overwrites the counts, so it has to come before AppStart adds the session to them.
    _counters.Load();
    if (appStartTargetScene.empty())
        appStartTargetScene = SceneManager::NameAt(0);
}

void RemoteConfigPopupsManager::Start()
{
    // Without Firebase, or with it already initialized, there is no event to wait for, so the
    // document is read at once.
    if (const auto firebase = FirebaseManager::Instance(); firebase && !firebase->IsInitialized())
        firebase->OnInitializationPass.Add(this, &RemoteConfigPopupsManager::ReadConfiguration);
    else
        ReadConfiguration();
}

void RemoteConfigPopupsManager::OnDisable()
{
    if (const auto firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &RemoteConfigPopupsManager::ReadConfiguration);
    if (const auto ads = AdsManager::Instance())
        ads->interstitial().OnClosed.Remove(this, &RemoteConfigPopupsManager::AfterInterstitial);
    SceneManager::OnActiveSceneChanged().Remove(this, &RemoteConfigPopupsManager::OnSceneChanged);
}

void RemoteConfigPopupsManager::OnApplicationFocus(bool focused)
{
    // Save also stops the clock, so time in the background is not counted. StartClock opens a new
    // span when the focus returns.
    if (focused)
        _counters.StartClock();
    else
        _counters.Save();
}

void RemoteConfigPopupsManager::ReadConfiguration()
{
    if (const auto firebase = FirebaseManager::Instance())
        firebase->OnInitializationPass.Remove(this, &RemoteConfigPopupsManager::ReadConfiguration);

    if (auto document = PopupConfigDataContainer::Parse(LoadDocument()))
    {
        popupConditionsContainer = std::move(*document);
        _isPopUpInfoReady = true;
    }
    else
        Log::Error("[RemoteConfigPopUpsManager] ERROR: JSON can't be read.");

    // Emptied before it is raised, so a listener is told once. This also happens after a failed
    // parse, when the container holds no records.
    std::exchange(OnPopupInfoReady, {}).Raise();
    Initialize();
}

std::string RemoteConfigPopupsManager::LoadDocument() const
{
    const auto firebase = FirebaseManager::Instance();
    // An empty value counts as missing. A value that is present but can't be parsed is not
    // replaced by the shipped document.
    if (std::string remote = firebase ? firebase->GetValue(remoteKey) : ""; !remote.empty())
        return remote;

    Log::Info("[RemoteConfigPopUpsManager] {} couldn't be loaded. Loading DEFAULT json.", remoteKey);
    const std::optional<std::string> shipped = Services().resources.LoadText(defaultJsonResource());
    if (!shipped)
        Log::Error("[RemoteConfigPopUpsManager] ERROR: {} not found.", defaultJsonResource());
    return shipped.value_or("");
}

void RemoteConfigPopupsManager::Initialize()
{
    Log::Info("[RemoteConfigPopupsManager.Initialize]");
    // Covers the case that the target scene is already active. In another scene AppStart does
    // nothing, and Arrive tries again after the next change.
    if (!manualAppStartMoment)
        AppStart();
    if (const auto ads = AdsManager::Instance())
        ads->interstitial().OnClosed.Add(this, &RemoteConfigPopupsManager::AfterInterstitial);
    SceneManager::OnActiveSceneChanged().Add(this, &RemoteConfigPopupsManager::OnSceneChanged);
}

void RemoteConfigPopupsManager::OnSceneChanged(const std::string& prev, const std::string& current)
{
    Log::Info("[RemoteConfigPopupsManager.OnSceneChanged] prev = {}; current = {}", prev, current);
    // If the scene changes again within the frame, the arrival still waiting is dropped and the
    // newer one takes its place.
    _arrival.Stop();
    _arrival = StartRoutine(Arrive(prev));
}

// Takes `prev` by value, because the routine resumes after the reference given to OnSceneChanged
// may have ended.
Routine RemoteConfigPopupsManager::Arrive(std::string prev)
{
    // The notice comes before the new scene's popups have started and registered.
    co_await NextFrame();

    // One arrival raises one moment at most, and start_app goes first. If the target scene is also
    // the menu, the first arrival there raises start_app and a later one back_to_menu.
    if (!manualAppStartMoment && IsAppStartDue())
        AppStart();
    else if (SceneManager::ActiveName() == menuSceneName && std::ranges::count(ignoredSceneNames, prev) == 0)
        BackToMenu();
}

bool RemoteConfigPopupsManager::IsAppStartDue() const
{
    return !_hasAddSessionCount && SceneManager::ActiveName() == appStartTargetScene;
}

void RemoteConfigPopupsManager::AppStart()
{
    if (!IsAppStartDue())
        return;
    // Set before the moment is raised, so that a listener which leads back here can't count the
    // session twice. With 0 sessions stored, the count is 1 by the time start_app is raised, and a
    // session_count of 1 holds.
    _hasAddSessionCount = true;
    _counters.AddSession();
    InvokeGameMoment(GameMoment::start_app);
}

int RemoteConfigPopupsManager::GameFinished(int addCount)
{
    _counters.AddGames(addCount);
    return InvokeGameMoment(GameMoment::game_finish);
}

int RemoteConfigPopupsManager::BackToMenu()
{
    return InvokeGameMoment(GameMoment::back_to_menu);
}

int RemoteConfigPopupsManager::InvokeGameMoment(GameMoment moment)
{
    // Popups that listen to this moment must have entered popupsConditionMet by the time Raise
    // returns, since it is emptied right after.
    OnMoment.at(static_cast<std::size_t>(moment)).Raise(moment);

    // Taken out first, since opening a popup may raise another moment.
    const auto candidates = std::exchange(popupsConditionMet, {});
    for (const auto& [priority, candidate] : candidates)
    {
        candidate->SetLastMoment(moment);
        candidate->popup()->Open();
        if (!enqueuePopups)
            break;
    }
    // Counts those that qualified, not those opened. With priorities 5, 3 and 1 and enqueuePopups
    // off, only the popup of priority 5 opens, yet the answer is 3.
    return static_cast<int>(candidates.size());
}

int RemoteConfigPopupsManager::BeforeInterstitial(std::function<void()> callbackOnClose)
{
    if (const auto ads = AdsManager::Instance(); !ads || !ads->WillInterstitialBeShown())
    {
        if (callbackOnClose)
            callbackOnClose();
        return 0;
    }

    // Armed before the moment is raised, so that the hand-over is ready even if a popup closes
    // while InvokeGameMoment still runs.
    _showInterstitialOnClose = true;
    interstitialClosedCallback = std::move(callbackOnClose);
    // An earlier call may still be waiting for its popups to close. Removing first keeps a single
    // subscription.
    OnPopupQueueEnded.Remove(this, &RemoteConfigPopupsManager::HandOverToInterstitial);
    OnPopupQueueEnded.Add(this, &RemoteConfigPopupsManager::HandOverToInterstitial);
    const int qualified = InvokeGameMoment(GameMoment::before_ad);
    if (qualified > 0)
        return qualified;

    // Nothing opened that would hand the ad over, so the caller shows it. Left armed, the next registered popup to
    // close would show a second ad for the same moment.
    _showInterstitialOnClose = false;
    OnPopupQueueEnded.Remove(this, &RemoteConfigPopupsManager::HandOverToInterstitial);
    if (const auto callback = std::exchange(interstitialClosedCallback, {}))
        callback();
    return 0;
}

void RemoteConfigPopupsManager::HandOverToInterstitial()
{
    const auto ads = AdsManager::Instance();
    // The flag is cleared whether or not there is an ads manager, so one arming leads to one
    // request at most.
    if (!std::exchange(_showInterstitialOnClose, false) || !ads)
        return;

    // An earlier hand-over whose ad never showed is still listening, and the callback must run once.
    ads->interstitial().OnClosed.Remove(this, &RemoteConfigPopupsManager::OnHandedOverInterstitialClosed);
    ads->interstitial().OnClosed.Add(this, &RemoteConfigPopupsManager::OnHandedOverInterstitialClosed);
    ads->ShowInterstitialAd();
}

void RemoteConfigPopupsManager::OnHandedOverInterstitialClosed()
{
    Event<>& onClosed = AdsManager::Instance()->interstitial().OnClosed;
    // Unsubscribed before the callback runs, so that a callback which leads to another hand-over
    // finds a fresh state.
    onClosed.Remove(this, &RemoteConfigPopupsManager::OnHandedOverInterstitialClosed);
    if (const auto callback = std::exchange(interstitialClosedCallback, {}))
        callback();
}

void RemoteConfigPopupsManager::OnPopupClosed()
{
    // Relies on the closing popup no longer reporting itself as open when OnClose is raised. The
    // event is emptied first, so a listener added during the raise waits for the next end of the
    // queue.
    if (std::ranges::none_of(popupDic, [](const auto& entry) { return entry.second->popup()->isOpen(); }))
        std::exchange(OnPopupQueueEnded, {}).Raise();
}

void RemoteConfigPopupsManager::ForceOpenPopupWithId(const std::string& popupName)
{
    const auto found = popupDic.find(popupName);
    if (found == popupDic.end())
        Log::Error("[RemoteConfigPopupsManager.ForceOpenPOpupWithId] Popup with id '{}' not found.", popupName);
    else if (found->second->popup()->isOpen())
        Log::Error("[RemoteConfigPopupsManager.ForceOpenPOpupWithId] Popup with id '{}' is already open.", popupName);
    else
        found->second->popup()->Open();
}

const PopupConfigData* RemoteConfigPopupsManager::ValidatePopup(RemoteConfigPopup& popup)
{
    if (!popupDic.emplace(popup.popupName(), popup).second)
    {
        Log::Info("[RemoteConfigPopUpsManager] Trying to add duplicate popups. Name: {}", popup.popupName());
        return nullptr;
    }

    // A popup without a record is still registered: it can be opened by force, and while open it
    // holds back the end of the queue.
    popup.popup()->OnClose.Add(this, &RemoteConfigPopupsManager::OnPopupClosed);
    const PopupConfigData* record = popupConditionsContainer.Find(popup.popupName());
    if (!record)
        Log::Info("[RemoteConfigPopUpsManager] PopUp with name {} not found in JSON", popup.popupName());
    return record;
}

bool RemoteConfigPopupsManager::IsAdded(const RemoteConfigPopup& popup) const
{
    const auto found = popupDic.find(popup.popupName());
    // Compares the object as well as the name, because a refused duplicate shares its name with
    // the popup that was registered first.
    return found != popupDic.end() && found->second == &popup;
}

void RemoteConfigPopupsManager::Remove(RemoteConfigPopup& popup)
{
    // Erases by name alone, so the popup passed in has to be the registered one, which IsAdded can
    // tell.
    popupDic.erase(popup.popupName());
    if (popup.popup())
        popup.popup()->OnClose.Remove(this, &RemoteConfigPopupsManager::OnPopupClosed);
}

void RemoteConfigPopupsManager::SubscribeToGameMoment(GameMoment moment, RemoteConfigPopup& popup)
{
    OnMoment.at(static_cast<std::size_t>(moment)).Add(&popup, &RemoteConfigPopup::AddToShowListIfConditionsMet);
}

void RemoteConfigPopupsManager::UnsubscribeToGameMoment(GameMoment moment, RemoteConfigPopup& popup)
{
    OnMoment.at(static_cast<std::size_t>(moment)).Remove(&popup, &RemoteConfigPopup::AddToShowListIfConditionsMet);
}
} // namespace Fennrook
