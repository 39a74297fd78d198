#pragma once

#include "packages/foundation/Singleton.h"
#include "packages/popups/RemoteConfigPopup.h"
#include "packages/popups/remote/PlayCounters.h"

#include <array>
#include <map>

namespace Fennrook
{
/// Opens registered popups at fixed moments of play, under conditions that it reads once from the remote
/// configuration. The operations that raise a moment answer how many popups qualified.
///
/// The moments of arriving in a scene are raised a frame after the load, when that scene's popups have registered.
class RemoteConfigPopupsManager : public Singleton<RemoteConfigPopupsManager>
{
public:
    using GameMoment = RemoteConfigPopup::GameMoment;

    static constexpr const char* EVENT_NAME = "remote_popup_shown";
    static constexpr const char* POPUPID_PARAM_NAME = "id";
    static constexpr const char* MOMENT_PARAM_NAME = "moment";

    int GameFinished(int addCount);
    /// When an interstitial is due, raises before_ad. If a popup opens, asks for the ad once the last registered popup
    /// has closed, and the callback runs when the ad closes. An answer of 0 means that nothing was handed over, whether
    /// no ad was due or no popup qualified: the callback has run at once and the caller may show the ad itself. Make
    /// the callback with Bind.
    int BeforeInterstitial(std::function<void()> callbackOnClose = {});
    int BackToMenu();
    /// Counts the session and raises start_app, once a run and only in the target scene.
    void AppStart();

    /// Opens a registered popup, whatever its conditions.
    void ForceOpenPopupWithId(const std::string& popupName);
    bool IsPopupRegistered(const std::string& popupName) const { return popupDic.contains(popupName); }
    bool IsPopupInJson(const std::string& popupName) const { return popupConditionsContainer.Find(popupName); }

    bool isPopUpInfoReady() const { return _isPopUpInfoReady; }
    int sessionCount() const { return _counters.sessionCount(); }
    double sessionTotalSeconds() const { return _counters.sessionTotalSeconds(); }
    float sessionTotalMinutes() const { return _counters.sessionTotalMinutes(); }
    int gamesPlayedCount() const { return _counters.gamesPlayedCount(); }
    const std::string& defaultJsonResource() const { return _defaultJsonResourceName_android; }
    bool sendEvents() const { return _sendEvents; }

    /// Raised once, after the document was read or found unreadable.
    Event<> OnPopupInfoReady;
    /// Raised, and emptied, when a registered popup closes and none is left open.
    Event<> OnPopupQueueEnded;

    // Set by the scene.
    std::string remoteKey = "popups";
    std::string _defaultJsonResourceName_android = "PopUp_Conditions_DEFAULT_android";
    /// The session is counted through AppStart alone.
    bool manualAppStartMoment = false;
    /// Where the session is counted; the first scene of the build when empty.
    std::string appStartTargetScene;
    std::string menuSceneName;
    /// Coming to the menu from one of these is not a return to it.
    std::vector<std::string> ignoredSceneNames;
    /// Opens every popup that qualifies, not only the first.
    bool enqueuePopups = false;
    bool _sendEvents = true;

private:
    friend class RemoteConfigPopup;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override { _counters.Save(); }

    // For RemoteConfigPopup.
    /// Registers the popup and returns its record; null for a duplicate and for one that the document does not list.
    const PopupConfigData* ValidatePopup(RemoteConfigPopup& popup);
    bool IsAdded(const RemoteConfigPopup& popup) const;
    void Remove(RemoteConfigPopup& popup);
    void SubscribeToGameMoment(GameMoment moment, RemoteConfigPopup& popup);
    void UnsubscribeToGameMoment(GameMoment moment, RemoteConfigPopup& popup);
    bool CheckConditions(const Conditions& c) const { return _counters.Satisfy(c); }
    void AddToConditionMetSet(RemoteConfigPopup& rcp) { popupsConditionMet.emplace(rcp.priority(), rcp); }

    void ReadConfiguration();
    std::string LoadDocument() const;
    void Initialize();
    void OnSceneChanged(const std::string& prev, const std::string& current);
    Routine Arrive(std::string prev);
    bool IsAppStartDue() const;
    int InvokeGameMoment(GameMoment moment);
    void OnPopupClosed();
    void HandOverToInterstitial();
    void OnHandedOverInterstitialClosed();
    void AfterInterstitial() { InvokeGameMoment(GameMoment::after_ad); }

    PopupConfigDataContainer popupConditionsContainer;
    bool _isPopUpInfoReady = false;
    std::map<std::string, Ref<RemoteConfigPopup>> popupDic;
    std::array<Event<GameMoment>, static_cast<std::size_t>(GameMoment::Count)> OnMoment;
    /// The candidates of the moment being raised, by falling priority.
    std::map<int, Ref<RemoteConfigPopup>, std::greater<>> popupsConditionMet;

    PlayCounters _counters;
    bool _hasAddSessionCount = false;
    RoutineHandle _arrival;

    std::function<void()> interstitialClosedCallback;
    bool _showInterstitialOnClose = false;
};
} // namespace Fennrook
