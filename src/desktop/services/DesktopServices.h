#pragma once

#include "desktop/services/Config.h"
#include "desktop/services/DesktopDevice.h"
#include "desktop/services/StartupError.h"
#include "platform/Services.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Desktop
{
/// Owns the desktop's implementation of every platform service, and the application log's sink. It must outlive all
/// that uses them. Main thread only.
class DesktopServices
{
public:
    struct Options
    {
        /// Empty for "lettergrid" in the user's XDG data folder.
        std::filesystem::path dataFolder;
        Config config;
        /// Empty for the folder that is shipped with the running program.
        std::filesystem::path assetFolder;
        /// In place of the environment's: "de_DE".
        std::optional<std::string> locale;
        /// Makes no sound, opens no address, and does not watch the loop for stalls.
        bool headless = false;
        Platform::Clock& clock;
    };

    /// Throws StartupError.
    explicit DesktopServices(const Options& options);
    /// Saves the settings.
    ~DesktopServices();

    const Platform::Services& Get() const;
    /// The device with the side that the window's code needs.
    DesktopDevice& GetDevice();

    /// A game in the background makes no sound and cannot stall. It may be killed there, so the settings are saved.
    void SetInBackground(bool inBackground);

    /// Call once a frame: calms the watchdog, moves requests along and runs the continuations that are due. Idle, it
    /// allocates nothing.
    void Poll();
    /// True while a request is in flight. A driver on a virtual clock polls until it is false before time moves on.
    bool IsBusy() const;

private:
    struct Owned;

    std::unique_ptr<Owned> _owned;
};
} // namespace Desktop
