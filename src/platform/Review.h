#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Platform
{
/// The store's in-app review sheet. Each `done` is called once, on the main thread, never from inside its request.
class Review
{
public:
    /// The service's ticket for one showing of the sheet.
    struct Info
    {
        std::string token;
    };

    virtual ~Review() = default;

    /// Gives no ticket on an error.
    virtual void RequestReviewFlow(std::function<void(std::optional<Info>)> done) = 0;
    /// Success does not mean that the sheet was shown.
    virtual void LaunchReviewFlow(const Info& info, std::function<void(bool succeeded)> done) = 0;
};
} // namespace Platform
