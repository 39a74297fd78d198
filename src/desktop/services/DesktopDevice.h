#pragma once

#include "desktop/services/Locale.h"
#include "platform/Clock.h"
#include "platform/Device.h"

namespace Desktop
{
/// The computer that the game runs on. It knows no window: the window's code tells it the screen and reads the wishes.
class DesktopDevice final : public Platform::Device
{
public:
    /// What the game has asked of its window.
    struct Wishes
    {
        /// 0 until the game names one.
        int targetFrameRate = 0;
        bool neverSleep = false;
        bool multiTouch = true;

        bool operator==(const Wishes&) const = default;
    };

    /// A headless device logs the addresses that it is asked to open, and opens none.
    DesktopDevice(Locale locale, bool headless, const Platform::Clock& clock);

    void SetScreen(const Platform::Screen& screen) { _screen = screen; }
    const Wishes& GetWishes() const { return _wishes; }

    Platform::Screen GetScreen() const override { return _screen; }
    void SetTargetFrameRate(int framesPerSecond) override { _wishes.targetFrameRate = framesPerSecond; }
    void SetNeverSleep(bool neverSleep) override { _wishes.neverSleep = neverSleep; }
    void SetMultiTouch(bool enabled) override { _wishes.multiTouch = enabled; }
    std::array<float, 3> GetAcceleration() const override { return {}; }

    std::string GetLanguageCode() const override { return _locale.language; }
    std::optional<std::string> GetCountryCode() const override { return _locale.country; }
    std::string FormatDate(int year, unsigned month, unsigned day) const override;

    std::string GetModel() const override;
    int GetMemoryMegabytes() const override;
    /// Asks the system at most once a second, so it may be called every frame.
    Platform::Reachability GetReachability() const override;

    void OpenUrl(const std::string& url) override;

private:
    Locale _locale;
    bool _headless;
    const Platform::Clock& _clock;
    Platform::Screen _screen;
    Wishes _wishes;
    mutable Platform::Reachability _reachability{};
    mutable double _reachabilityExpires = 0;
};
} // namespace Desktop
