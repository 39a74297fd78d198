#pragma once

#include "engine/Application.h"
#include "engine/Ref.h"
#include "platform/AdMob.h"

namespace Fennrook
{
/// As Bind, for a callback of the AdMob SDK: on whatever thread it comes it only copies its arguments, and `handler`
/// runs on the main thread in the next frame, if `owner` still lives then.
template <class Owner, class Handler>
auto Deferred(Owner* owner, Handler handler)
{
    return [&sdk = Services().adMob, bound = Bind(owner, std::move(handler))](const auto&... args) {
        sdk.RunOnMainThread([bound, args...] { bound(args...); });
    };
}
} // namespace Fennrook
