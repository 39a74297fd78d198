#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Platform
{
/// Calls by name between the game and the classes on the Android side.
class AndroidBridge
{
public:
    /// As an argument, stands for the activity that the game runs in.
    struct CurrentActivity
    {
        bool operator==(const CurrentActivity&) const = default;
    };

    using Argument = std::variant<std::string, int, std::vector<std::string>, CurrentActivity>;
    using Arguments = std::vector<Argument>;
    using Receiver = std::function<void(const std::string& method, const std::string& text)>;

    virtual ~AndroidBridge() = default;

    /// The method's text result, empty when it has none. A method that cannot be reached is logged.
    virtual std::string CallStatic(const std::string& className, const std::string& method,
                                   const Arguments& arguments) = 0;
    /// Who hears that class's calls back, in place of any earlier receiver. They come on the main thread, never from
    /// inside CallStatic.
    virtual void SetReceiver(const std::string& className, Receiver receiver) = 0;
};
} // namespace Platform
