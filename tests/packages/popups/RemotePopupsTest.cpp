/*
 * Runs the popups that a remote document controls, from reading the document to the reported
 * opening. Document writes the JSON, and Start stores it as the remote value, builds the managers
 * on an object that outlasts scenes and steps until it is read. Popups join through Register or by
 * loading "Menu", and a game moment or a change of scene then makes the manager weigh them. What
 * opened is read from the analytics events by TakeOpenings, which also empties them, so each look
 * covers only what is new.
 */
#include "packages/ads/core/ScriptedAds.h"

#include "engine/Runtime.h"
#include "packages/events/EventManager.h"
#include "packages/events/FirebaseManager.h"
#include "packages/popups/PopupManager.h"
#include "packages/popups/RemoteConfigPopupsManager.h"
#include "packages/popups/remote/ButtonForceOpenRemoteConfigPopup.h"
#include "packages/popups/remote/EnableObjectsIfRemotePopup.h"

namespace Fennrook
{
namespace
{
Popup& AddRemotePopup(const std::string& name, int priority = 0)
{
    GameObject& object = SceneRoot().AddChild(name);
    auto& popup = object.Add<Popup>();
    popup._canvas = object.Add<Canvas>();
    popup._raycaster = object.Add<Raycaster>();
    auto& remote = object.Add<RemoteConfigPopup>();
    remote._popup = popup;
    remote._popupName = name;
    // This is the priority by which the manager chooses between popups. The popup's own
    // _enqueuePriority, which the stack uses for its queue, keeps its default.
    remote._priority = priority;
    return popup;
}

std::vector<Scene> ThreeScenes()
{
    // The menu brings its own popup, so each load of "Menu" makes and registers a new, closed one.
    return {{"Loader", [](GameObject&) {}},
            {"Menu", [](GameObject&) { AddRemotePopup("menu"); }},
            {"Game", [](GameObject&) {}}};
}

/// A document in which each of the popups has these condition records.
std::string Document(std::initializer_list<const char*> names, const std::string& conditions)
{
    // For the names a and b and no conditions this gives
    // {"popups":[{"name":"a","anyConditions":[]},{"name":"b","anyConditions":[]}]}. Doubled braces
    // in the format stand for single ones.
    std::string popups;
    for (const char* name : names)
        popups += fmt::format(R"({}{{"name":"{}","anyConditions":[{}]}})", popups.empty() ? "" : ",", name, conditions);
    return R"({"popups":[)" + popups + "]}";
}

class RemotePopups : public ScriptedAds
{
protected:
    RemotePopups() : ScriptedAds(ThreeScenes()) {}

    /// Runs until the document has been read.
    void Start(std::string document)
    {
        // The value has to be in place before the managers are added, since they fetch it during
        // the steps below.
        app.remoteConfig.values["popups"] = std::move(document);
        GameObject& object = SceneRoot().AddChild("Managers");
        object.KeepAcrossScenes();
        object.Add<FirebaseManager>();
        // Keeps the openings to the analytics service, where TakeOpenings looks for them.
        object.Add<EventManager>().sendSingular = false;

        auto& stack = object.Add<PopupManager>();
        GameObject& background = object.AddChild("Background");
        stack.popupBackgroundCanvas = background.Add<Canvas>();
        stack.popupBackgroundRaycaster = background.Add<Raycaster>();
        stack.buttonBackground = background.Add<Button>();

        manager = object.Add<RemoteConfigPopupsManager>();
        manager->appStartTargetScene = manager->menuSceneName = "Menu";
        manager->ignoredSceneNames = {"Loader"};
        app.Step(5);
    }

    Popup& Register(const std::string& name, int priority = 0)
    {
        Popup& popup = AddRemotePopup(name, priority);
        app.Step();
        return popup;
    }

    void GoTo(std::string_view scene)
    {
        SceneManager::Load(scene);
        app.Step(2);
    }

    /// The openings reported since the last look, as "id moment".
    Calls TakeOpenings()
    {
        Calls openings;
        // The exchange leaves an empty list behind, so an opening is returned only once. An event
        // of another kind fails the test here.
        for (const Fake::SentEvent& event : std::exchange(app.analytics.events, {}))
        {
            EXPECT_EQ(event.name, "remote_popup_shown");
            openings.push_back(std::get<std::string>(event.parameters.at(0).value) + ' ' +
                               std::get<std::string>(event.parameters.at(1).value));
        }
        return openings;
    }

    Ref<RemoteConfigPopupsManager> manager;
};

TEST_F(RemotePopups, TheMenusOwnPopupIsOfferedTheStartAndEachReturn)
{
    Start(Document({"menu"}, R"({"game_moment":"start_app"}, {"game_moment":"back_to_menu"})"));
    // Reading the document starts no session; reaching the menu does.
    EXPECT_EQ(manager->sessionCount(), 0);
    GoTo("Menu");
    EXPECT_EQ(TakeOpenings(), Calls{"menu start_app"});

    GoTo("Game");
    EXPECT_FALSE(manager->IsPopupRegistered("menu"));
    GoTo("Menu");
    EXPECT_EQ(TakeOpenings(), Calls{"menu back_to_menu"});

    // "Loader" is an ignored scene, so coming back from it is no return to the menu. The session
    // has already begun, so the further AppStart neither offers the popup nor raises the count.
    GoTo("Loader");
    GoTo("Menu");
    manager->AppStart();
    EXPECT_EQ(TakeOpenings(), Calls{});
    EXPECT_EQ(manager->sessionCount(), 1);
}

TEST_F(RemotePopups, ADocumentThatArrivesInTheMenuStillStartsTheSession)
{
    SceneManager::Load("Menu");
    // The condition asks for session 1, which is the one just starting, so the session must be
    // counted before the popups are weighed.
    Start(Document({"menu"}, R"({"game_moment":"start_app", "session_count":1})"));
    EXPECT_EQ(TakeOpenings(), Calls{"menu start_app"});
}

TEST_F(RemotePopups, GamesQualifyAtTheirCountAndThenByStep)
{
    // The first record qualifies at 3 and then every 5 games: 3, 8, 13. A step of 0 means once, at
    // 5. The third never does, as no session has started without a visit to the menu. The last
    // three name no count and would qualify after each game if their moments were read as
    // game_finish.
    Start(Document({"a"}, R"({"game_moment":"game_finish", "games_played":3, "games_step":5},
                             {"game_moment":"game_finish", "games_played":5, "games_step":0},
                             {"game_moment":"game_finish", "games_played":6, "session_count":1},
                             {"game_moment":"GAME_FINISH"}, {"game_moment":"1"}, {"game_moment":1})"));
    Popup& popup = Register("a");

    std::vector<int> offeredAfter;
    for (int game = 1; game <= 14; ++game)
    {
        if (manager->GameFinished(1) > 0)
            offeredAfter.push_back(game);
        // An open popup is not offered again, so it has to be closed before the next game.
        popup.Close();
    }
    EXPECT_EQ(offeredAfter, (std::vector{3, 5, 8, 13}));
    EXPECT_EQ(app.Logged("'game_moment' not properly set."), 1);
}

TEST_F(RemotePopups, CountsOnlyTimeWithFocusAndKeepsItsCountsAcrossRuns)
{
    const std::string document = Document({"a"}, R"({"game_moment":"game_finish", "time_minutes":10})");
    Start(document);
    GoTo("Menu");
    manager->GameFinished(2);
    // Ten minutes are 600 seconds. The first run adds 400 + 190 = 590 with focus, and neither
    // stretch of 5000 counts. After the relaunch the first game therefore comes too early, and the
    // 10 seconds that follow complete the time.
    Skip(400);
    app.GetRuntime().SetFocus(false);
    app.clock.Advance(5000);
    app.GetRuntime().SetFocus(true);
    Skip(190);
    app.GetRuntime().SetFocus(false);
    Skip(5000);

    app.Relaunch(ThreeScenes());
    Start(document);
    GoTo("Menu");
    Register("a");
    EXPECT_EQ(manager->GameFinished(1), 0);
    Skip(10);
    EXPECT_EQ(manager->GameFinished(1), 1);
    EXPECT_EQ(manager->sessionCount(), 2);
    // The argument of GameFinished is the number of games to add: 2 in the first run, then 1 and
    // 1.
    EXPECT_EQ(manager->gamesPlayedCount(), 4);
}

TEST_F(RemotePopups, TheCountersAreStoredUnderTheirOwnKeys)
{
    using Manager = RemoteConfigPopupsManager;
    const struct
    {
        const char* key;
        bool isFloat;
        double stored;
        double (*read)(const Manager&);
        // What the setting holds after one more session, about 10 more seconds and one more game.
        double saved;
    } counters[] = {
        {"F9u8w09oQntzBITU", false, 7, [](const Manager& m) { return double(m.sessionCount()); }, 8},
        {"ftqjkn7Q5Xy9W4dy", true, 90.5, [](const Manager& m) { return m.sessionTotalSeconds(); }, 100.5},
        {"yJtjCbD7d1VkOyZ9", false, 4, [](const Manager& m) { return double(m.gamesPlayedCount()); }, 5},
    };
    // A key changed in the manager fails here, because a count stored under the old key would no
    // longer be found.
    for (const auto& counter : counters)
        if (counter.isFloat)
            app.settings.SetFloat(counter.key, static_cast<float>(counter.stored));
        else
            app.settings.SetInt(counter.key, static_cast<int>(counter.stored));
    app.settings.Save();
    app.Relaunch(ThreeScenes());
    Start(Document({}, ""));
    // The tolerance of 0.5 leaves room for the time that the steps themselves take, yet still
    // tells neighbouring whole counts apart.
    for (const auto& counter : counters)
        EXPECT_NEAR(counter.read(*manager), counter.stored, 0.5) << counter.key;

    GoTo("Menu");
    manager->GameFinished(1);
    Skip(10);
    // The counts must have reached the settings by now: after the relaunch they are read directly,
    // with no manager running.
    app.GetRuntime().SetFocus(false);
    app.Relaunch(ThreeScenes());
    for (const auto& counter : counters)
    {
        const double saved = counter.isFloat ? app.settings.GetFloat(counter.key) : app.settings.GetInt(counter.key);
        EXPECT_NEAR(saved, counter.saved, 0.5) << counter.key;
    }
}

TEST_F(RemotePopups, OpensTheHighestPriorityOrElseAllInOrder)
{
    Start(Document({"low", "high", "tied"}, R"({"game_moment":"game_finish"})"));
    Register("low", 3);
    Popup& high = Register("high", 5);
    Register("tied", 5);
    // A name that is already registered is not taken again, or this 9 would put "low" first.
    // "unlisted" is left out because the document does not name it.
    Register("low", 9);
    Register("unlisted", 9);

    // Three popups qualify but the result is 2: one for each priority, 5 and 3. "tied" shares the
    // 5 with "high", which was registered earlier, and is passed over.
    EXPECT_EQ(manager->GameFinished(1), 2);
    EXPECT_EQ(TakeOpenings(), Calls{"high game_finish"});

    high.Close();
    // Now the popup chosen for each priority opens, from the highest down, instead of the first
    // alone.
    manager->enqueuePopups = true;
    manager->GameFinished(1);
    EXPECT_EQ(TakeOpenings(), (Calls{"high game_finish", "low game_finish"}));
    // With "high" and "low" open, "tied" is the only one left at priority 5 and gets its turn.
    EXPECT_EQ(manager->GameFinished(1), 1) << "open popups are not offered";
    EXPECT_EQ(TakeOpenings(), Calls{"tied game_finish"});
}

TEST_F(RemotePopups, HandsOverToTheInterstitialOnceThePopupHasClosed)
{
    Start(Document({"a"}, R"({"game_moment":"before_ad"}, {"game_moment":"after_ad"})"));
    Popup& popup = Register("a");
    StartAdsLoaded({INTERSTITIAL});
    network->Loads(INTERSTITIAL);
    int callbacks = 0;
    EXPECT_EQ(manager->BeforeInterstitial([&] { ++callbacks; }), 0);
    EXPECT_EQ(callbacks, 1) << "no interstitial is due yet";

    Skip(31);
    // Adding 10 rather than 1 shows in the total which of the two callbacks ran.
    EXPECT_EQ(manager->BeforeInterstitial([&] { callbacks += 10; }), 1);
    EXPECT_EQ(network->TakeCalls(), Calls{});
    popup.Close();
    // The manager holds the ad back while the popup is open, and closing the popup shows it. The
    // callback waits further, until the ad itself has closed.
    EXPECT_EQ(network->TakeCalls(), Calls{"show INTERSTITIAL"});
    EXPECT_EQ(callbacks, 1);

    network->ShowsAndCloses(INTERSTITIAL);
    EXPECT_EQ(TakeOpenings(), (Calls{"a before_ad", "a after_ad"}));
    network->Loads(INTERSTITIAL);
    Skip(31);
    popup.Close();
    // The popup that opened after the ad closes with another ad loaded and due, yet no "show" is
    // among the calls.
    EXPECT_EQ(network->TakeCalls(), Calls{"create INTERSTITIAL"}) << "the hand-over is spent";
    network->ShowsAndCloses(INTERSTITIAL);
    // 1 + 10: the second callback ran once and is not called again for the later ad.
    EXPECT_EQ(callbacks, 11);
}

TEST_F(RemotePopups, WithNothingToShowBeforeTheAdTheCallerShowsItAndNoPopupShowsAnother)
{
    Start(Document({"a"}, R"({"game_moment":"game_finish"})"));
    Popup& popup = Register("a");
    StartAdsLoaded({INTERSTITIAL});
    Skip(31);
    int callbacks = 0;
    // The ad is due, but the document has no before_ad record, so the callback comes at once and
    // showing the ad is left to the caller.
    EXPECT_EQ(manager->BeforeInterstitial([&] { ++callbacks; }), 0);
    EXPECT_EQ(callbacks, 1) << "nothing was handed over";
    ads->ShowInterstitialAd();
    network->ShowsAndCloses(INTERSTITIAL);
    network->Loads(INTERSTITIAL);

    Skip(31);
    // Drops the calls made so far, so that the check below sees only what closing the popup
    // causes.
    network->calls.clear();
    EXPECT_EQ(manager->GameFinished(1), 1);
    popup.Close();
    EXPECT_EQ(network->TakeCalls(), Calls{});
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RemotePopups, FallsBackToTheShippedDocumentAndSurvivesABadOne)
{
    const struct
    {
        std::string remote;
        std::optional<std::string> shipped;
        bool listed;
        const char* line;
    } cases[] = {
        {"", Document({"menu"}, ""), true, "popups couldn't be loaded. Loading DEFAULT json."},
        {"", std::nullopt, false, "ERROR: PopUp_Conditions_DEFAULT_android not found."},
        {"{", Document({"menu"}, ""), false, "ERROR: JSON can't be read."},
        {Document({"menu"}, R"({"session_count":"3"})"), std::nullopt, false, "ERROR: JSON can't be read."},
    };
    // Only an empty remote value leads to the shipped document. Broken JSON does not, even with a
    // good document at hand, and one value of the wrong type ("3" for a number) rejects the whole
    // document.
    for (const auto& [remote, shipped, listed, line] : cases)
    {
        app.Relaunch(ThreeScenes());
        // The log is emptied for each case, as the line is expected exactly once.
        app.log.clear();
        app.resources.texts["PopUp_Conditions_DEFAULT_android"] = shipped;
        Start(remote);
        GoTo("Menu");
        EXPECT_EQ(manager->IsPopupInJson("menu"), listed) << line;
        // In the first case the popup is listed but has no condition records, and with none to
        // meet it is never offered.
        EXPECT_EQ(manager->GameFinished(1), 0);
        EXPECT_EQ(app.Logged(line), 1) << line;
    }
}

TEST_F(RemotePopups, AListedPopupSwitchesObjectsAndAButtonForcesItOpen)
{
    app.Step();
    AddRemotePopup("menu");
    auto& switcher = app.Add<EnableObjectsIfRemotePopup>();
    GameObject& offer = SceneRoot().AddChild("Offer");
    GameObject& fallback = SceneRoot().AddChild("Fallback");
    offer.SetActive(false);
    switcher.remotePopupName = "menu";
    switcher.toEnable = {offer};
    switcher.toDisable = {fallback};
    auto& force = offer.Add<ButtonForceOpenRemoteConfigPopup>();
    force._button = offer.Add<Button>();
    force._popupName = "menu";

    // Being listed is enough for the switch and for the button; neither needs a condition to be
    // met.
    Start(Document({"menu"}, ""));
    EXPECT_FALSE(fallback.IsActive());
    force._button->onClick.Raise();
    force._button->onClick.Raise();
    manager->ForceOpenPopupWithId("other");
    // A forced opening is reported with the moment "none". The second click finds the popup open
    // and only logs that, so there is one report.
    EXPECT_EQ(TakeOpenings(), Calls{"menu none"});
    EXPECT_EQ(app.Logged("Popup with id 'menu' is already open."), 1);
    EXPECT_EQ(app.Logged("Popup with id 'other' not found."), 1);
}
} // namespace
} // namespace Fennrook
