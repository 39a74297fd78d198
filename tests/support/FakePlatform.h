/*
 * Replaces the platform's interfaces with objects whose state a test can read and set directly.
 * World owns one of each, together with the queue that the fakes with delayed answers share by
 * reference, and AsServices bundles them for the engine. Three ways of answering occur: at once
 * from a field, through the queue, or not until the test calls a stored callback, as with Http and
 * AndroidBridge. Whoever owns the World has to run the queue, as TestApp::Step does.
 */
#pragma once

#include "platform/Analytics.h"
#include "platform/AndroidBridge.h"
#include "platform/AppConfig.h"
#include "platform/Attribution.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Documents.h"
#include "platform/Font.h"
#include "platform/Http.h"
#include "platform/RemoteConfig.h"
#include "platform/Resources.h"
#include "platform/Review.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Textures.h"
#include "support/FakeAdMob.h"
#include "support/FakeLevelPlay.h"

#include <map>
#include <set>
#include <vector>

/// The outside world in memory. Each fake records what it is asked and answers from public fields. What a real service
/// answers later, a fake answers before the next frame.
namespace Fake
{
// Keeps the live values apart from the saved ones, so that a test can tell a Put that was never
// committed from one that was. TestApp::Relaunch goes back to the last save.
struct Settings : Platform::Settings
{
    using Values = std::map<std::string, Value, std::less<>>;

    void DeleteKey(std::string_view key) override { values.erase(std::string(key)); }
    // Gives null for an unknown key. The pointer goes straight into `values`, so it holds until
    // that key is deleted or the whole map is replaced.
    const Value* Find(std::string_view key) const override;
    void Put(std::string_view key, Value value) override { values[std::string(key)] = std::move(value); }
    // Saves a full copy, so later changes do not reach it.
    void Commit() override { saves.push_back(values); }

    Values values;
    /// What was on disk after each save.
    std::vector<Values> saves;
};

/// Texts come from `texts`, or else from the shipped files. Every shipped picture is a white square.
struct Resources : Platform::Resources
{
    std::optional<std::string> LoadText(std::string_view path) override;
    std::optional<Platform::Bitmap> LoadImage(std::string_view path) override;
    /// Takes the bytes "image" for a picture, and nothing else.
    std::optional<Platform::Bitmap> DecodeImage(std::string_view bytes, int maxSide) override;
    // False, with nothing recorded, while `writable` is off.
    bool AppendLine(const std::string& file, std::string_view line) override;

    /// An entry without a value hides a shipped file.
    std::map<std::string, std::optional<std::string>, std::less<>> texts;
    // The width and height of every picture, in pixels. DecodeImage refuses when this is over the
    // caller's limit.
    int imageSide = 64;
    std::map<std::string, std::vector<std::string>> appended;
    bool writable = true;
};

/// Every letter is a block half an em wide.
struct Font : Platform::Font
{
    // In ems, as Advance is: at 50 pixels to the em a capital is 35 high and a letter moves the
    // pen by 25.
    float CapHeight() const override { return 0.7f; }
    float Advance(char32_t) override { return 0.5f; }
    Glyph Rasterize(char32_t letter, int pixelsPerEm, float shift) override;
};

// Tracks which textures exist, not what is in them. A test compares `live` with the textures in
// the draw list to find a leak or an early release.
struct Textures : Platform::Textures
{
    // Ids count up from 1 and are not reused after a release, so a texture made anew can be told
    // from the one it replaces.
    Platform::TextureId Create(int, int) override { return *live.insert(++lastId).first; }
    void Upload(Platform::TextureId, int, int, const Platform::Bitmap&) override { ++uploads; }
    // An id that is not live is ignored.
    void Release(Platform::TextureId texture) override { live.erase(texture); }

    std::set<Platform::TextureId> live;
    Platform::TextureId lastId = 0;
    int uploads = 0;
};

// Gathers what all its channels play. A channel has its own volume but writes into these shared
// lists, so the Audio has to outlive it.
struct Audio : Platform::Audio
{
    struct Played
    {
        std::string clip;
        /// The channel's, at that moment.
        float volume;
    };

    std::unique_ptr<Platform::AudioChannel> OpenChannel() override;
    bool HasClip(const std::string& clip) override { return clips.contains(clip); }
    void SetListening(bool on) override { listening = on; }
    void SetPaused(bool on) override { paused = on; }

    // Empty at first, so HasClip denies every clip until a test adds its name.
    std::set<std::string> clips;
    // In the order of the calls, over all channels. The flag passed to Play is not kept.
    std::vector<Played> music;
    std::vector<Played> oneShots;
    // One flag for all channels: the last SetPaused on any of them decides.
    bool musicPaused = false;
    bool listening = false;
    bool paused = false;
};

// The getters read the fields at each call, so a test can turn the screen or lose the network
// between two frames. Of repeated settings just the last is kept.
struct Device : Platform::Device
{
    Platform::Screen GetScreen() const override { return screen; }
    void SetTargetFrameRate(int rate) override { targetFrameRate = rate; }
    void SetNeverSleep(bool on) override { neverSleep = on; }
    void SetMultiTouch(bool on) override { multiTouch = on; }
    std::array<float, 3> GetAcceleration() const override { return acceleration; }
    std::string GetLanguageCode() const override { return language; }
    std::optional<std::string> GetCountryCode() const override { return country; }
    // Month first and without padding: 7 March 2026 becomes "3/7/2026".
    std::string FormatDate(int year, unsigned month, unsigned day) const override;
    std::string GetModel() const override { return "Test phone"; }
    int GetMemoryMegabytes() const override { return memoryMegabytes; }
    Platform::Reachability GetReachability() const override { return reachability; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    Platform::Screen screen{.refreshRate = 60};
    int targetFrameRate = 0;
    bool neverSleep = false;
    // Starts on, unlike the switch above, so that turning it off leaves a trace.
    bool multiTouch = true;
    std::array<float, 3> acceleration{0, -1, 0};
    std::string language = "en";
    std::optional<std::string> country = "US";
    int memoryMegabytes = 4096;
    Platform::Reachability reachability = Platform::Reachability::ReachableViaLocalAreaNetwork;
    std::vector<std::string> openedUrls;
};

/// Never calls back by itself: a test calls one of the `receivers`.
struct AndroidBridge : Platform::AndroidBridge
{
    struct Call
    {
        /// "Class.method".
        std::string name;
        Arguments arguments;

        // Lets a test compare a whole call, name and arguments, in one expectation.
        bool operator==(const Call&) const = default;
    };

    std::string CallStatic(const std::string& className, const std::string& method, const Arguments& arguments) override
    {
        // The same `result` goes back whatever is called, so a test that needs another answer
        // changes it between calls.
        calls.push_back({className + "." + method, arguments});
        return result;
    }
    // One receiver to a class: a second replaces the first.
    void SetReceiver(const std::string& className, Receiver receiver) override { receivers[className] = receiver; }

    std::vector<Call> calls;
    std::string result;
    std::map<std::string, Receiver> receivers;
};

/// Never answers by itself: a test calls a request's `done`.
struct Http : Platform::Http
{
    struct Sent
    {
        Platform::HttpRequest request;
        std::function<void(const Platform::HttpResponse&)> done;
    };

    void Send(Platform::HttpRequest request, std::function<void(const Platform::HttpResponse&)> done) override
    {
        // The callback is kept with its request, so a test can answer requests in any order, or
        // leave one open.
        sent.push_back({std::move(request), std::move(done)});
    }

    std::vector<Sent> sent;
};

// A Write takes effect at once, while a Read answers through the queue with what was stored when
// it was asked.
struct Documents : Platform::Documents
{
    explicit Documents(Later& queue) : later(queue) {}
    void Read(const std::string& collection, const std::string& id, std::function<void(const Snapshot&)> done) override;
    void Write(const std::string& collection, const std::string& id, const Fields& fields, WriteMode mode) override;

    Later& later;
    /// By "collection/id".
    std::map<std::string, Fields> stored;
    // Read at the call. It does not stop writes.
    bool readsFail = false;
};

// Shared by Analytics and Attribution, so that a test can compare what went to each.
struct SentEvent
{
    std::string name;
    Platform::EventParameters parameters;

    bool operator==(const SentEvent&) const = default;
};

struct Analytics : Platform::Analytics
{
    explicit Analytics(Later& queue) : later(queue) {}
    void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) override;
    // Each call is added, repeats included, so the order in which consent was given and withdrawn
    // can be checked.
    void SetConsent(ConsentType type, bool granted) override { consents.emplace_back(type, granted); }
    void LogEvent(const std::string& name, const Platform::EventParameters& parameters) override
    {
        events.push_back({name, parameters});
    }

    Later& later;
    /// Without one the check never ends.
    std::optional<DependencyStatus> status = DependencyStatus{};
    std::vector<std::pair<ConsentType, bool>> consents;
    std::vector<SentEvent> events;
};

// Records events and revenues whether or not it is ready, so a test can catch code that sends
// before IsReady.
struct Attribution : Platform::Attribution
{
    void SetGlobalProperty(const std::string& key, const std::string& value) override { properties[key] = value; }
    void Start() override { ++starts; }
    // Turning off `becomesReady` plays an SDK that was started but does not come up.
    bool IsReady() const override { return starts > 0 && becomesReady; }
    void SendEvent(const std::string& name, const Platform::EventParameters& parameters) override
    {
        events.push_back({name, parameters});
    }
    void ReportAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }
    void LimitDataSharing(bool limited) override { dataSharingLimited = limited; }
    void TrackingOptIn() override { optedIn = true; }

    std::map<std::string, std::string> properties;
    int starts = 0;
    bool becomesReady = true;
    std::vector<SentEvent> events;
    std::vector<AdRevenue> revenues;
    // Empty until it is set, which tells "never called" from "called with false".
    std::optional<bool> dataSharingLimited;
    bool optedIn = false;
};

// Both calls go into one list, so that their order can be checked too.
struct Engagement : Platform::Engagement
{
    void Initialize() override { calls.emplace_back("Initialize"); }
    void EnablePushNotifications() override { calls.emplace_back("EnablePushNotifications"); }

    std::vector<std::string> calls;
};

struct RemoteConfig : Platform::RemoteConfig
{
    explicit RemoteConfig(Later& queue) : later(queue) {}
    void FetchAndActivate(std::function<void(const FetchInfo&)> done) override;
    // An unknown key gives an empty string, just as an empty value does. The values can be read
    // before the fetch has ended.
    std::string GetValue(const std::string& key) const override { return values.contains(key) ? values.at(key) : ""; }

    Later& later;
    /// Without one the fetch never ends.
    std::optional<FetchInfo> info = FetchInfo{FetchStatus::Success};
    std::map<std::string, std::string> values;
};

// The counters go up at the call. The two switches are read later, when the queued answer runs.
struct Review : Platform::Review
{
    explicit Review(Later& queue) : later(queue) {}
    void RequestReviewFlow(std::function<void(std::optional<Info>)> done) override;
    void LaunchReviewFlow(const Info& info, std::function<void(bool)> done) override;

    Later& later;
    bool requestSucceeds = true;
    bool launchSucceeds = true;
    int requests = 0;
    int launches = 0;
};

// Everything outside the game, for one test. TestApp derives from it and keeps it through a
// relaunch, so stored documents and recorded calls carry over.
struct World
{
    Platform::Services AsServices();

    // Declared before the fakes that refer to it, so it is built first and destroyed last.
    Later later;
    Platform::AppConfig config{.version = "1.2.3"};
    /// Noon on 7 March 2026.
    Platform::VirtualClock clock{std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + std::chrono::hours{12}};
    Device device;
    AndroidBridge android;
    Settings settings;
    Resources resources;
    Font font;
    // Not one of the services: the Stage takes it directly.
    Textures textures;
    Audio audio;
    Http http;
    Documents documents{later};
    Analytics analytics{later};
    Attribution attribution;
    Engagement engagement;
    RemoteConfig remoteConfig{later};
    Review review{later};
    // Its consent fake uses the same queue, so the answers of both come in the order they were
    // asked for.
    AdMob adMob{later};
    LevelPlay levelPlay{later};
};
} // namespace Fake
