#include "Sandbox.h"

#include "desktop/services/MixerAudio.h"

#include <cstdint>
#include <cstdlib>

namespace Desktop
{
namespace
{
/// Listens through SDL's driver that plays into a file, sample by sample.
class Speakers : public Sandbox
{
protected:
    Speakers()
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    }

    /// Where the output that is mixed from now on begins: the buffers on their way out were mixed before.
    std::size_t Now() const { return Written() + InFlightBytes; }

    /// The loudest sample in `seconds` of output from `start`.
    int Peak(std::size_t start, double seconds) const
    {
        const std::size_t end = start + static_cast<std::size_t>(seconds * 44100) * 4;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Written() < end)
        {
            if (std::chrono::steady_clock::now() > giveUp)
            {
                ADD_FAILURE() << "the sound device is not playing";
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::vector<std::int16_t> samples((end - start) / 2);
        std::ifstream file(output, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(start));
        file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        int peak = 0;
        for (const std::int16_t sample : samples)
            peak = std::max(peak, std::abs(int{sample}));
        return peak;
    }

    /// The loudest sample of what `play` starts, which lasts less than a fifth of a second.
    int PeakOfShort(auto play) const
    {
        const std::size_t start = Written();
        play();
        return Peak(start, 0.4);
    }

    /// Whether a tenth of a second of sound is heard once what is playing has had time to end.
    bool IsHeardLater() const
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return Peak(Now(), 0.1) > 0;
    }

    std::size_t Written() const { return exists(output) ? file_size(output) : 0; }

    static constexpr std::size_t InFlightBytes = 3 * 4096;
    /// An eighth of a second.
    static constexpr const char* Short = "Audio/Effects/tick";
    /// Nearly three seconds.
    static constexpr const char* Long = "Audio/Effects/victory";
    std::filesystem::path output = folder / "output.raw";
    AssetFolder assets{AssetFolder::Locate()};
};

TEST_F(Speakers, MusicAndOneShotsAreAsLoudAsTheirChannel)
{
    MixerAudio audio(assets);
    audio.SetListening(true);
    const auto channel = audio.OpenChannel();
    const int full = PeakOfShort([&] { channel->PlayOneShot(Short); });
    ASSERT_GT(full, 1000);

    const std::pair<float, float> levels[] = {{0.5f, 0.5f}, {0.25f, 0.25f}, {3, 1}, {0, 0}};
    for (const auto& [volume, heard] : levels)
    {
        channel->SetVolume(volume);
        EXPECT_NEAR(PeakOfShort([&] { channel->PlayOneShot(Short); }), heard * full, 0.02 * full) << volume;
        EXPECT_NEAR(PeakOfShort([&] { channel->Play(Short, false); }), heard * full, 0.02 * full) << volume;
    }
}

TEST_F(Speakers, AClipEndsUnlessItLoops)
{
    MixerAudio audio(assets);
    audio.SetListening(true);
    const auto channel = audio.OpenChannel();
    channel->PlayOneShot(Short);
    EXPECT_FALSE(IsHeardLater());
    channel->Play(Short, false);
    EXPECT_FALSE(IsHeardLater());
    channel->Play(Short, true);
    EXPECT_TRUE(IsHeardLater());
}

TEST_F(Speakers, OneShotsOverlapEachAtItsOwnVolume)
{
    MixerAudio audio(assets);
    audio.SetListening(true);
    const auto loud = audio.OpenChannel();
    const auto muted = audio.OpenChannel();
    muted->SetVolume(0);
    loud->PlayOneShot(Long);
    muted->PlayOneShot(Short);
    EXPECT_TRUE(IsHeardLater());
}

TEST_F(Speakers, APausedChannelDropsNewOneShotsUntilPlayingResumesIt)
{
    MixerAudio audio(assets);
    audio.SetListening(true);
    const auto channel = audio.OpenChannel();
    channel->PlayOneShot(Short);
    channel->SetPaused(true);
    channel->PlayOneShot(Long);
    channel->SetPaused(false);
    EXPECT_FALSE(IsHeardLater());

    channel->SetPaused(true);
    channel->Play(Long, true);
    EXPECT_TRUE(IsHeardLater());
}

TEST_F(Speakers, AGameInTheBackgroundIsSilentUntilItComesBack)
{
    DesktopServices services({.dataFolder = folder / "data", .clock = clock});
    Platform::Audio& audio = services.Get().audio;
    audio.SetListening(true);
    const auto music = audio.OpenChannel();
    const auto effects = audio.OpenChannel();
    music->Play(Long, true);
    effects->PlayOneShot(Long);
    services.SetInBackground(true);
    EXPECT_FALSE(IsHeardLater());
    services.SetInBackground(false);
    EXPECT_TRUE(IsHeardLater());
}
} // namespace
} // namespace Desktop
