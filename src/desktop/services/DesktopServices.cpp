/*
 * Builds the desktop's implementation of the platform interfaces inside one `Owned` object and
 * hands out a table that refers to them. Construction runs down the members of `Owned` in order of
 * declaration, so a member may use only what stands above it. Afterwards `Poll` gives the parts
 * that need it a turn each frame, and `SetInBackground` quiets them. On destruction the settings
 * are saved first, and then the members go in reverse order.
 */
#include "desktop/services/DesktopServices.h"

#include "desktop/ads/HouseAdMob.h"
#include "desktop/ads/HouseLevelPlay.h"
#include "desktop/services/AndroidStandIns.h"
#include "desktop/services/CurlHttp.h"
#include "desktop/services/DataFolder.h"
#include "desktop/services/FirestoreDocuments.h"
#include "desktop/services/FolderResources.h"
#include "desktop/services/FreeTypeFont.h"
#include "desktop/services/LayeredRemoteConfig.h"
#include "desktop/services/LocalDocuments.h"
#include "desktop/services/LogSink.h"
#include "desktop/services/MixerAudio.h"
#include "desktop/services/RecordedSdks.h"
#include "desktop/services/SilentAudio.h"
#include "desktop/services/SqliteSettings.h"
#include "desktop/services/UnavailableReview.h"

namespace Desktop
{
/// The services in the order in which they start. Those that can refuse to start come before the first that writes.
struct DesktopServices::Owned
{
    // Copies the options before the other members are built, because their initialisers read the
    // copy. The copy still refers to the caller's clock, which must therefore outlive this object.
    explicit Owned(const Options& given) : options(given) {}

    std::unique_ptr<Platform::Audio> MakeAudio() const
    {
        if (options.headless)
            return std::make_unique<SilentAudio>(assets);
        return std::make_unique<MixerAudio>(assets);
    }

    // Without a documents URL the documents live in `daily.db` in the data folder. Both branches
    // use members that are declared before `documents`, and it must stay below them.
    std::unique_ptr<Platform::Documents> MakeDocuments()
    {
        if (options.config.firestore.documentsUrl.empty())
            return std::make_unique<LocalDocuments>(data / "daily.db", continuations);
        return std::make_unique<FirestoreDocuments>(options.config.firestore, http);
    }

    Options options;
    AssetFolder assets{options.assetFolder.empty() ? AssetFolder::Locate() : options.assetFolder};
    FreeTypeFont font{assets.Require("Fonts/Manrope-ExtraBold.ttf")};
    DataFolder data{options.dataFolder.empty() ? DataFolder::Default() : options.dataFolder};
    Continuations continuations;
    CurlHttp http{continuations};
    // The constructor reads the shipped values at once and throws when they are unusable, which is
    // why it stands above the log and the settings.
    LayeredRemoteConfig remoteConfig{{.shipped = assets.Require("RemoteConfig.json"),
                                      .remote = options.config.remoteConfig,
                                      .cache = data / "remote-config.json"},
                                     http,
                                     continuations};

    LogSink log{data / "lettergrid.log", options.clock};
    SqliteSettings settings{data / "player.db"};
    // A locale in the options wins over the environment's.
    DesktopDevice device{options.locale ? Locale::Parse(*options.locale) : Locale::FromEnvironment(), options.headless,
                         options.clock};
    Watchdog watchdog;
    AndroidStandIns android{settings, watchdog, !options.headless};
    FolderResources resources{assets};
    // A pointer, because the implementation is chosen at run time. The table below refers to the
    // object behind it, so it must not be replaced later.
    std::unique_ptr<Platform::Audio> audio = MakeAudio();
    std::unique_ptr<Platform::Documents> documents = MakeDocuments();
    EventFile events{data / "events.jsonl"};
    RecordedAnalytics analytics{events, continuations};
    RecordedAttribution attribution{events};
    RecordedEngagement engagement{events};
    UnavailableReview review{continuations};
    HouseAds houseAds{continuations};
    HouseConsent consent{device, settings, continuations};
    HouseAdMob adMob{houseAds, consent};
    HouseLevelPlay levelPlay{houseAds};

    // Must stay the last member, since it is filled from those above.
    Platform::Services services{
        .config = options.config.app,
        .clock = options.clock,
        .device = device,
        .android = android,
        .settings = settings,
        .resources = resources,
        .font = font,
        .audio = *audio,
        .http = http,
        .documents = *documents,
        .analytics = analytics,
        .attribution = attribution,
        .engagement = engagement,
        .remoteConfig = remoteConfig,
        .review = review,
        .adMob = adMob,
        .levelPlay = levelPlay,
    };
};

// When a member throws, those already built are destroyed, but the destructor below does not run
// and so does not save.
DesktopServices::DesktopServices(const Options& options) : _owned(std::make_unique<Owned>(options)) {}

DesktopServices::~DesktopServices()
{
    // Some values, such as the language, are written without a save of their own.
    _owned->settings.Save();
}

const Platform::Services& DesktopServices::Get() const
{
    return _owned->services;
}

DesktopDevice& DesktopServices::GetDevice()
{
    return _owned->device;
}

void DesktopServices::SetInBackground(bool inBackground)
{
    // The cast gives null for `SilentAudio`, so a headless run skips this step.
    if (auto* speakers = dynamic_cast<MixerAudio*>(_owned->audio.get()))
        speakers->SetInBackground(inBackground);
    _owned->watchdog.SetSuspended(inBackground);
    if (inBackground)
        _owned->settings.Save();
}

void DesktopServices::Poll()
{
    _owned->android.Poll();
    _owned->http.Poll();
    // Comes after both polls, so that what they post need not wait for the next frame.
    _owned->continuations.RunWaiting();
}

bool DesktopServices::IsBusy() const
{
    // Asks `http` alone. The queue of continuations is not consulted.
    return _owned->http.IsBusy();
}
} // namespace Desktop
