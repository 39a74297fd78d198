#pragma once

#include "rules/Random.h"

/// The run's one generator: `Random().Range(0, 5)`, `Random().Pick(clips)`. Drawing must never use it, or a run would
/// depend on whether anyone watched.
Rules::Random& Random();
