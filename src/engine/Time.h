#pragma once

#include "platform/Clock.h"

#include <cstdint>

/// The two clocks, in seconds, as they stood at the start of this frame, and the calendar.
namespace Time
{
/// A moment counts as reached this much early, so that 0.1f seconds are six frames of 1/60 and not seven.
inline constexpr double TOLERANCE = 1e-5;

/// Game time follows the time scale and gains at most a third of a second a frame.
double Now();
float Delta();

/// Real time since the application started.
double Real();
float RealDelta();

float GetScale();
void SetScale(float scale);

std::uint64_t Frame();
Platform::DateTime UtcNow();
} // namespace Time
