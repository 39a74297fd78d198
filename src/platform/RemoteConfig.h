#pragma once

#include <functional>
#include <string>

namespace Platform
{
/// Texts by key that can be changed without a new build. They are outside input.
class RemoteConfig
{
public:
    enum class FetchStatus
    {
        Success,
        Failure,
        Pending,
    };

    struct FetchInfo
    {
        FetchStatus status = FetchStatus::Pending;
        std::string failureReason;
    };

    virtual ~RemoteConfig() = default;

    /// Calls `done` once, on the main thread, never from inside this call.
    virtual void FetchAndActivate(std::function<void(const FetchInfo&)> done) = 0;
    /// Answers from the values held now, fetched or not; empty for an unknown key.
    virtual std::string GetValue(const std::string& key) const = 0;
};
} // namespace Platform
