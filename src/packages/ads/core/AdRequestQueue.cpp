#include "packages/ads/core/AdRequestQueue.h"

namespace Fennrook
{
bool AdRequestQueue::TryEnqueue(AdFormatBase& format)
{
    // A request of this format that was withdrawn must not come back to life beside the new one.
    std::erase_if(_waiting, [](const AdFormatBase* waiting) { return !waiting->requested(); });
    if (_waiting.empty() && !IsLoading())
        return false;
    _waiting.push_back(&format);
    return true;
}

void AdRequestQueue::Advance()
{
    while (!_waiting.empty() && !IsLoading())
    {
        AdFormatBase* next = _waiting.front();
        _waiting.pop_front();
        next->QueueCreate();
    }
}

bool AdRequestQueue::IsLoading() const
{
    return std::ranges::any_of(_formats, &AdFormatBase::loading);
}
} // namespace Fennrook
