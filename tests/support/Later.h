#pragma once

#include <functional>
#include <vector>

namespace Fake
{
/// Continuations waiting for the next frame.
using Later = std::vector<std::function<void()>>;
} // namespace Fake
