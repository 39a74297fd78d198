#pragma once

#include "platform/Services.h"

/// The outside world: `Services().settings.GetInt(key)`.
const Platform::Services& Services();

namespace Application
{
/// Asks the host to end the run after this frame.
void Quit();
bool HasFocus();
} // namespace Application
