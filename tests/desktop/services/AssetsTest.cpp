/*
 * Checks how pictures, texts, clips and the font are read from an asset folder, and what the mixer
 * plays. The Assets tests write small files into the sandbox folder and read them back through
 * FolderResources or ClipFiles. The Sound tests use the real assets and let SDL write its output
 * to a file, where silence shows as zero bytes.
 */
#include "Sandbox.h"

#include "desktop/services/ClipFiles.h"
#include "desktop/services/FolderResources.h"
#include "desktop/services/Handle.h"
#include "desktop/services/MixerAudio.h"
#include "platform/Font.h"

#include <SDL_image.h>

namespace Desktop
{
namespace
{
class Assets : public Sandbox
{
protected:
    /// Writes "picture.png" and "picture.jpg": 40 by 30 pixels of half-transparent orange.
    void WritePictures() const
    {
        const auto surface = Orange(40, 30, 128);
        IMG_SavePNG(surface.get(), (folder / "picture.png").c_str());
        IMG_SaveJPG(surface.get(), (folder / "picture.jpg").c_str(), 90);
    }

    void WritePng(const std::string& name, int width, int height, std::uint8_t alpha) const
    {
        IMG_SavePNG(Orange(width, height, alpha).get(), (folder / (name + ".png")).c_str());
    }

    FolderResources resources{AssetFolder(folder)};

private:
    static Handle<SDL_Surface, SDL_FreeSurface> Orange(int width, int height, std::uint8_t alpha)
    {
        // This format puts the bytes in memory as red, green, blue, alpha on either byte order.
        Handle<SDL_Surface, SDL_FreeSurface> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        // Filling stores the alpha as given and does not blend, so the surface really is
        // translucent.
        SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 255, 100, 0, alpha));
        return surface;
    }
};

TEST_F(Assets, ResourcesAreFoundWithoutTheirExtensionAndOnlyInsideTheFolder)
{
    WritePictures();
    Write(folder / "table.csv", "a,b");
    EXPECT_EQ(resources.LoadText("table"), "a,b");
    EXPECT_FALSE(resources.LoadText("picture"));
    // An absolute path, and on the next line one that climbs out and comes back in, both lead to
    // the same table.csv, yet neither may be accepted.
    EXPECT_FALSE(resources.LoadText((folder / "table").string()));
    EXPECT_FALSE(resources.LoadText((".." / folder.filename() / "table").string()));

    const auto pixels = resources.LoadImage("picture").value().pixels;
    ASSERT_EQ(pixels.size(), 40u * 30 * 4);
    // The colours are premultiplied by alpha: 255 * 128 / 255 is 128, and 100 * 128 / 255 is
    // rounded to 50. An alpha of 128 also shows that the PNG was taken rather than the JPEG of the
    // same name, which has no alpha.
    EXPECT_THAT(std::vector(pixels.end() - 4, pixels.end()), testing::ElementsAre(128, 50, 0, 128));
}

TEST_F(Assets, AnOutsidePictureIsMeasuredBeforeItIsDecoded)
{
    WritePictures();
    for (const char* name : {"picture.png", "picture.jpg"})
    {
        const std::string bytes = Read(folder / name);
        // The second argument limits the longer side: 40 by 30 passes at 40 and fails at 39. The
        // tall picture below shows that height is held to the same limit as width.
        EXPECT_EQ(resources.DecodeImage(bytes, 40).value().pixels.size(), 40u * 30 * 4) << name;
        EXPECT_FALSE(resources.DecodeImage(bytes, 39)) << name;
        // Cut-off files must give nothing rather than a partial picture. In a PNG the width ends
        // at byte 20 and the height at byte 24, so 24 bytes declare a permitted size but hold no
        // pixels.
        for (const std::size_t length : {0, 3, 20, 24, 60})
            EXPECT_FALSE(resources.DecodeImage(bytes.substr(0, length), 40)) << name << length;
    }
    WritePng("tall", 30, 40, 128);
    EXPECT_TRUE(resources.DecodeImage(Read(folder / "tall.png"), 40));
    EXPECT_FALSE(resources.DecodeImage(Read(folder / "tall.png"), 39));

    const auto opaque = resources.DecodeImage(Read(folder / "picture.jpg"), 40).value().pixels;
    // JPEG is lossy, so the colours are compared loosely. Without an alpha channel the pixel is
    // opaque and its red stays near 255 instead of being halved.
    EXPECT_THAT(std::vector(opaque.end() - 4, opaque.end()),
                testing::ElementsAre(testing::Gt(250), testing::_, testing::Lt(5), 255));
    // The size is well within the limit, so it is the format that is refused.
    EXPECT_FALSE(resources.DecodeImage(R"(<svg width="1" height="1"></svg>)", 40));
}

TEST_F(Assets, AClearPixelCarriesNoColour)
{
    WritePng("clear", 2, 2, 0);
    // Premultiplying by an alpha of 0 turns the orange into four zero bytes.
    EXPECT_THAT(resources.LoadImage("clear").value().pixels, testing::Each(0));
}

TEST_F(Assets, AClipIsItsOggFile)
{
    Write(folder / "beep.ogg", "");
    Write(folder / "tone.wav", "");
    ClipFiles clips{AssetFolder(folder)};
    EXPECT_TRUE(clips.Has("beep"));
    EXPECT_FALSE(clips.Has("tone"));
    EXPECT_EQ(clips.Find("beep"), folder / "beep.ogg");
    EXPECT_FALSE(clips.Find("tone"));
}

TEST_F(Assets, AnAssetFolderThatIsAFileIsRefusedAsSuch)
{
    Write(folder / "assets", "");
    EXPECT_THAT([&] { AssetFolder(folder / "assets"); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr("asset folder")));
}

TEST_F(Assets, ALineIsAddedAfterWhatTheFileHeld)
{
    const auto file = (folder / "levels.txt").string();
    Write(file, "first\n");
    // The caller passes the line without its newline, which AppendLine adds. A missing folder is
    // not created but makes the call fail.
    EXPECT_TRUE(resources.AppendLine(file, "second"));
    EXPECT_TRUE(resources.AppendLine(file, "third"));
    EXPECT_EQ(Read(file), "first\nsecond\nthird\n");
    EXPECT_FALSE(resources.AppendLine((folder / "missing/levels.txt").string(), "first"));
}

TEST_F(Assets, TheBuildProvidesThumbnailsAndAFontWhoseMeasuresMatchItsGlyphs)
{
    const auto services = Launch();
    EXPECT_EQ(services.Get().resources.LoadImage("Art/Thumbnails/meadow").value().width, 384);

    Platform::Font& font = services.Get().font;
    const auto glyph = font.Rasterize(U'Ш', 100, 0);
    // The font's measures are fractions of the letter size, so they are multiplied by the 100
    // pixels asked for.
    EXPECT_NEAR(glyph.top, font.CapHeight() * 100, 1);
    // This letter has nearly equal margins on both sides, so twice the left margin plus the ink's
    // width should come to the advance.
    EXPECT_NEAR(2 * glyph.left + glyph.bitmap.width, font.Advance(U'Ш') * 100, 3);
    EXPECT_THAT(glyph.bitmap.pixels, testing::Contains(255));
    EXPECT_GT(font.Advance(U' '), 0);
    // No character is assigned to this code point, yet it must still move the pen, or the letters
    // after it would overlap.
    EXPECT_GT(font.Advance(U'\U0010FFFF'), 0);
}

/// Listens through SDL's driver that plays into a file.
class Sound : public Sandbox
{
protected:
    /// Whether the first tenth of a second after `play` holds any sound.
    bool IsHeard(auto play)
    {
        const auto output = folder / "output.raw";
        // SDL reads these variables when audio is opened, so they must be set before MixerAudio is
        // made.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);

        MixerAudio audio(assets);
        auto channel = audio.OpenChannel();
        audio.SetListening(true);
        play(audio, channel);

        // The buffers on their way out were mixed before `play` ended.
        constexpr std::size_t InFlightBytes = 3 * 4096;
        // 4410 frames of two 16-bit channels, 4 bytes each, are a tenth of a second at 44100 Hz.
        constexpr std::size_t TenthOfASecond = 4410 * 4;
        // Measured after `play` has returned, so that 12288 bytes mixed earlier are skipped and
        // cannot pass for sound that `play` was meant to silence.
        const std::size_t start = file_size(output) + InFlightBytes;
        while (file_size(output) < start + TenthOfASecond)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return Read(output).find_first_not_of('\0', start) != std::string::npos;
    }

    static constexpr const char* Music = "Audio/Music/menu";
    static constexpr const char* Effect = "Audio/Effects/victory";
    AssetFolder assets{AssetFolder::Locate()};
};

TEST_F(Sound, MusicAndOneShotsObeyTheirChannelAndTheListener)
{
    // Starts music and a one-shot together before the change, so a result of silence means that
    // the change silenced both.
    const auto playBothThen = [](auto change) {
        return [change](auto& audio, auto& channel) {
            channel->Play(Music, true);
            channel->PlayOneShot(Effect);
            change(audio, *channel);
        };
    };
    EXPECT_TRUE(IsHeard([](auto&, auto& channel) { channel->Play(Music, true); }));
    EXPECT_FALSE(IsHeard(playBothThen([](auto&, auto& channel) { channel.SetVolume(0); })));
    EXPECT_FALSE(IsHeard(playBothThen([](auto& audio, auto&) { audio.SetListening(false); })));
    // Resuming the channel must not undo the pause of the whole audio.
    EXPECT_FALSE(IsHeard(playBothThen([](auto& audio, auto& channel) {
        audio.SetPaused(true);
        channel.SetPaused(false);
    })));
}

TEST_F(Sound, AChannelsEndStopsItsMusicButNotItsOneShots)
{
    EXPECT_FALSE(IsHeard([](auto&, auto& channel) {
        channel->Play(Music, true);
        channel.reset();
    }));
    EXPECT_TRUE(IsHeard([](auto&, auto& channel) {
        channel->PlayOneShot(Effect);
        channel.reset();
    }));
}

TEST_F(Sound, AMissingDeviceOrClipIsLoggedOnce)
{
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    MixerAudio audio(assets);
    const auto channel = audio.OpenChannel();
    // Each name comes twice and is played in two ways. Of those eight attempts, the log may hold
    // one line for the device and one for the missing clip.
    for (const char* clip : {Effect, Effect, "missing", "missing"})
    {
        channel->Play(clip, false);
        channel->PlayOneShot(clip);
        channel->SetVolume(0.5f);
    }
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("silence"), testing::HasSubstr("missing")));
}
} // namespace
} // namespace Desktop
