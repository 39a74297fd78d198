/*
 * Answers the game's questions about the computer from the system, SDL and the given Locale, and
 * opens web addresses for it. Reachability is judged from the network interfaces alone, without
 * sending anything: LeadsOutside filters them, ReadReachability picks the best, and
 * GetReachability keeps the answer for a second.
 */
#include "desktop/services/DesktopDevice.h"

#include "desktop/services/Handle.h"
#include "engine/Log.h"
#include "platform/Url.h"

#include <SDL_cpuinfo.h>
#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>
#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace Desktop
{
namespace
{
using Platform::Reachability;

bool LeadsOutside(const ifaddrs& interface)
{
    // The list can hold interfaces without an address, so the pointer is checked before the family
    // is read.
    if (!interface.ifa_addr || (interface.ifa_flags & IFF_LOOPBACK) || !(interface.ifa_flags & IFF_RUNNING))
        return false;
    // A link-local address is assigned without any router, so it does not show a way out.
    if (interface.ifa_addr->sa_family == AF_INET6)
        return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(interface.ifa_addr)->sin6_addr);
    return interface.ifa_addr->sa_family == AF_INET;
}

Reachability ReadReachability()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return Reachability::NotReachable;
    // Frees the list on return, while `first` still serves to walk it.
    const Handle<ifaddrs, freeifaddrs> interfaces(first);

    auto best = Reachability::NotReachable;
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next)
    {
        if (!LeadsOutside(*interface))
            continue;
        // Linux names mobile modems "wwan0" or similar, whereas Wi-Fi's "wlan0" begins with "wl"
        // and counts as a local network.
        const bool isModem = std::string_view(interface->ifa_name).starts_with("ww");
        // Relies on the order of the enum's values to tell which connection is better.
        best = std::max(best, isModem ? Reachability::ReachableViaCarrierDataNetwork
                                      : Reachability::ReachableViaLocalAreaNetwork);
    }
    return best;
}
} // namespace

DesktopDevice::DesktopDevice(Locale locale, bool headless, const Platform::Clock& clock)
    : _locale(std::move(locale)), _headless(headless), _clock(clock)
{
}

std::string DesktopDevice::FormatDate(int year, unsigned month, unsigned day) const
{
    return _locale.FormatDate(year, month, day);
}

std::string DesktopDevice::GetModel() const
{
    std::ifstream file("/sys/class/dmi/id/product_name");
    std::string model;
    std::getline(file, model);
    // Also covers a file that is missing or cannot be read, which leaves the text empty.
    return model.empty() ? "PC" : model;
}

int DesktopDevice::GetMemoryMegabytes() const
{
    return SDL_GetSystemRAM();
}

Reachability DesktopDevice::GetReachability() const
{
    // An answer read at 12.3 seconds is used until 13.3.
    if (const double now = _clock.Seconds(); now >= _reachabilityExpires)
    {
        _reachability = ReadReachability();
        _reachabilityExpires = now + 1;
    }
    return _reachability;
}

void DesktopDevice::OpenUrl(const std::string& url)
{
    // Checked before the headless case, so a headless run reports a refused address too.
    if (!Platform::IsOpenableUrl(url))
        Log::Warning("Refused an address that is not http, https or market: {}", url);
    else if (_headless)
        Log::Info("Would open {}", url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
}
} // namespace Desktop
