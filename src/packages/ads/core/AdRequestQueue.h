#pragma once

#include "packages/ads/core/formats/AdFormatBase.h"

#include <deque>
#include <span>

namespace Fennrook
{
/// Lets one ad load at a time, first come first served. Nothing holds it up for good: a request that was withdrawn, or
/// that its adapter does not serve, is passed over, and a load in flight ends in a result or a time-out.
class AdRequestQueue
{
public:
    explicit AdRequestQueue(std::span<AdFormatBase* const> formats) : _formats(formats) {}

    /// False when nothing is loading or waiting, so that the caller may load at once.
    bool TryEnqueue(AdFormatBase& format);
    void Withdraw(AdFormatBase& format) { std::erase(_waiting, &format); }
    /// Starts the next load, unless one is in flight.
    void Advance();

private:
    bool IsLoading() const;

    std::span<AdFormatBase* const> _formats;
    std::deque<AdFormatBase*> _waiting;
};
} // namespace Fennrook
