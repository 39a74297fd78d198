#pragma once

#include "desktop/services/Continuations.h"
#include "platform/Review.h"

namespace Desktop
{
/// The desktop has no review sheet: every request fails, and the game opens the store page instead.
class UnavailableReview final : public Platform::Review
{
public:
    explicit UnavailableReview(Continuations& continuations) : _continuations(continuations) {}

    void RequestReviewFlow(std::function<void(std::optional<Info>)> done) override
    {
        _continuations.Post([done = std::move(done)] { done(std::nullopt); });
    }

    void LaunchReviewFlow(const Info&, std::function<void(bool)> done) override
    {
        _continuations.Post([done = std::move(done)] { done(false); });
    }

private:
    Continuations& _continuations;
};
} // namespace Desktop
