#pragma once

#include <array>
#include <optional>
#include <string>

namespace Platform
{
enum class Reachability
{
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

/// A part of the screen in pixels, from the bottom left.
struct ScreenArea
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const ScreenArea&) const = default;
};

/// The surface that the game is drawn on, in pixels.
struct Screen
{
    int width = 1080;
    int height = 1920;
    ScreenArea safeArea{0, 0, 1080, 1920};
    float dotsPerInch = 0;
    /// In hertz; 0 when the display does not tell.
    double refreshRate = 0;
};

/// The machine and the system around the game.
class Device
{
public:
    virtual ~Device() = default;

    virtual Screen GetScreen() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetNeverSleep(bool neverSleep) = 0;
    virtual void SetMultiTouch(bool enabled) = 0;
    /// In g along x, y and z.
    virtual std::array<float, 3> GetAcceleration() const = 0;

    /// The two-letter code of the player's language, in lower case: "en".
    virtual std::string GetLanguageCode() const = 0;
    /// The two-letter code of the locale's country, in upper case; nothing when the locale names none.
    virtual std::optional<std::string> GetCountryCode() const = 0;
    /// A date as the player's culture writes it in figures: 12/18/2026, 18.12.2026.
    virtual std::string FormatDate(int year, unsigned month, unsigned day) const = 0;

    virtual std::string GetModel() const = 0;
    virtual int GetMemoryMegabytes() const = 0;
    virtual Reachability GetReachability() const = 0;

    /// Hands an address to the browser or the store. One that IsOpenableUrl refuses is logged and dropped.
    virtual void OpenUrl(const std::string& url) = 0;
};
} // namespace Platform
