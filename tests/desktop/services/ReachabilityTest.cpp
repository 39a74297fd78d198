#include "desktop/services/DesktopDevice.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <sched.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Desktop
{
namespace
{
using Platform::Reachability;

/// What the device reads of a network of the child's own, after each of `steps`: shell commands that change it.
/// Nothing where this process may not make a network.
std::optional<std::vector<Reachability>> ReadThroughSteps(const std::vector<std::string>& steps)
{
    int ends[2];
    if (pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0)
    {
        close(ends[0]);
        if (unshare(CLONE_NEWNET) != 0)
            _exit(1);
        Platform::VirtualClock clock{Platform::DateTime()};
        const DesktopDevice device(Locale(), true, clock);
        for (const std::string& step : steps)
        {
            if (std::system(step.c_str()) != 0)
                _exit(1);
            // A link's carrier comes a moment after it is set up. A second of the device's clock is when it asks again.
            auto seen = device.GetReachability();
            for (int look = 0; look < 40 && seen == Reachability::NotReachable; ++look)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
                clock.Advance(0.05);
                seen = device.GetReachability();
            }
            clock.Advance(1);
            if (write(ends[1], &seen, sizeof seen) != sizeof seen)
                _exit(1);
        }
        _exit(0);
    }
    close(ends[1]);
    std::vector<Reachability> seen;
    for (Reachability one{}; read(ends[0], &one, sizeof one) == sizeof one;)
        seen.push_back(one);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return seen;
}

TEST(Reachability, OnlyALinkThatIsUpWithAnAddressBeyondItsOwnLeadsOutAndAModemIsToldApart)
{
    const auto pair = [](const char* name, const char* peer) {
        return fmt::format("ip link add {0} type veth peer name {1} && ip link set {0} up && ip link set {1} up", name,
                           peer);
    };
    const auto seen = ReadThroughSteps({
        "ip link set lo up",
        pair("eth7", "eth8"),
        "ip address add 10.7.0.1/24 dev eth7",
        "ip link delete eth7 && " + pair("wwan7", "wwan8") + " && ip address add 10.8.0.1/24 dev wwan7",
        "ip link set wwan7 down && ip link set wwan8 down",
    });
    if (!seen)
        GTEST_SKIP() << "this process may not make a network of its own";

    using enum Reachability;
    // A link's own IPv6 address, which every link has, reaches only its neighbours.
    EXPECT_THAT(*seen, testing::ElementsAre(NotReachable, NotReachable, ReachableViaLocalAreaNetwork,
                                            ReachableViaCarrierDataNetwork, NotReachable));
}
} // namespace
} // namespace Desktop
