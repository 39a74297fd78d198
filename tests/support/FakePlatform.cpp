/*
 * Answers the platform's calls from fields in memory, with the shipped assets on disk behind the
 * texts and pictures. A call that takes a callback puts its answer, if it has one, on the shared
 * queue, which TestApp::Step runs before the engine's next frame. Some answers are settled at the
 * call and others when the queue runs, which matters to a test that changes a field in between.
 */
#include "support/FakePlatform.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Fake
{
namespace
{
// Looks in the source tree: "Art/Items/coin" with "svg" becomes assets/Art/Items/coin.svg under
// it.
std::string ShippedFile(std::string_view path, std::string_view extension)
{
    return fmt::format("{}/assets/{}.{}", LETTERGRID_SOURCE_DIR, path, extension);
}

Platform::Bitmap WhiteBitmap(int width, int height)
{
    // Four bytes a pixel, all 255. The cast comes first so that the product is not computed in
    // int.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
}

struct Channel : Platform::AudioChannel
{
    explicit Channel(Audio& owner) : audio(owner) {}
    void Play(const std::string& clip, bool) override { audio.music.push_back({clip, volume}); }
    void PlayOneShot(const std::string& clip) override { audio.oneShots.push_back({clip, volume}); }
    void SetPaused(bool paused) override { audio.musicPaused = paused; }
    void SetVolume(float value) override { volume = value; }

    Audio& audio;
    float volume = 1;
};
} // namespace

const Settings::Value* Settings::Find(std::string_view key) const
{
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

std::optional<std::string> Resources::LoadText(std::string_view path)
{
    // A found entry ends the search even when it holds no value, which is how it hides a file.
    if (const auto found = texts.find(path); found != texts.end())
        return found->second;
    // The first of the three that opens wins, so a .txt goes before a .csv of the same name.
    for (const char* extension : {"txt", "csv", "json"})
        if (const std::ifstream file(ShippedFile(path, extension)); file)
            return (std::ostringstream() << file.rdbuf()).str();
    return std::nullopt;
}

std::optional<Platform::Bitmap> Resources::LoadImage(std::string_view path)
{
    constexpr std::string_view THUMBNAILS = "Art/Thumbnails";
    std::string source(path);
    // A thumbnail exists when its background does: "Art/Thumbnails/meadow" is looked up as
    // "Art/Backgrounds/meadow".
    if (source.starts_with(THUMBNAILS))
        source.replace(0, THUMBNAILS.size(), "Art/Backgrounds");
    if (!std::filesystem::exists(ShippedFile(source, "svg")))
        return std::nullopt;
    return WhiteBitmap(imageSide, imageSide);
}

std::optional<Platform::Bitmap> Resources::DecodeImage(std::string_view bytes, int maxSide)
{
    // The picture is not scaled down to fit: an imageSide of 64 with a maxSide of 32 gives
    // nothing.
    if (bytes != "image" || imageSide > maxSide)
        return std::nullopt;
    return WhiteBitmap(imageSide, imageSide);
}

bool Resources::AppendLine(const std::string& file, std::string_view line)
{
    if (writable)
        appended[file].emplace_back(line);
    return writable;
}

Font::Glyph Font::Rasterize(char32_t, int pixelsPerEm, float)
{
    // In whole pixels, with one to spare: 50 pixels to the em give 50 * 7 / 10 + 1 = 36 high and
    // 26 wide. The 7 / 10 agrees with CapHeight.
    const int height = pixelsPerEm * 7 / 10 + 1;
    return {WhiteBitmap(pixelsPerEm / 2 + 1, height), 0, height};
}

std::unique_ptr<Platform::AudioChannel> Audio::OpenChannel()
{
    return std::make_unique<Channel>(*this);
}

std::string Device::FormatDate(int year, unsigned month, unsigned day) const
{
    return fmt::format("{}/{}/{}", month, day, year);
}

void Documents::Read(const std::string& collection, const std::string& id, std::function<void(const Snapshot&)> done)
{
    Snapshot snapshot{Outcome::Failed, {}, "no connection"};
    // The answer is settled here, so a Write made before the queue runs does not reach this read.
    if (const auto found = stored.find(collection + "/" + id); !readsFail)
        snapshot = found == stored.end() ? Snapshot{Outcome::Missing} : Snapshot{Outcome::Found, found->second};
    later.emplace_back([done, snapshot] { done(snapshot); });
}

void Documents::Write(const std::string& collection, const std::string& id, const Fields& fields, WriteMode mode)
{
    // Without CreateOrReplace a document that exists is left as it is. A replacement takes the new
    // fields as a whole and merges nothing.
    if (const std::string key = collection + "/" + id; mode == WriteMode::CreateOrReplace || !stored.contains(key))
        stored[key] = fields;
}

void Analytics::CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done)
{
    // The status is copied at the call. Without one, `done` is dropped.
    if (status)
        later.emplace_back([done, answer = *status] { done(answer); });
}

void RemoteConfig::FetchAndActivate(std::function<void(const FetchInfo&)> done)
{
    if (info)
        later.emplace_back([done, answer = *info] { done(answer); });
}

void Review::RequestReviewFlow(std::function<void(std::optional<Info>)> done)
{
    ++requests;
    // The switch is read when the queue runs, so a test may still change it after the request.
    later.emplace_back([this, done] { done(requestSucceeds ? std::optional(Info{"ticket"}) : std::nullopt); });
}

void Review::LaunchReviewFlow(const Info&, std::function<void(bool)> done)
{
    ++launches;
    later.emplace_back([this, done] { done(launchSucceeds); });
}

Platform::Services World::AsServices()
{
    // The textures are not among these: TestApp hands them to the Stage itself.
    return {.config = config,
            .clock = clock,
            .device = device,
            .android = android,
            .settings = settings,
            .resources = resources,
            .font = font,
            .audio = audio,
            .http = http,
            .documents = documents,
            .analytics = analytics,
            .attribution = attribution,
            .engagement = engagement,
            .remoteConfig = remoteConfig,
            .review = review,
            .adMob = adMob,
            .levelPlay = levelPlay};
}
} // namespace Fake
