// The two ways to run the game: headless at a fixed step, as fast as it goes, or in a window.
// Both answer the run's exit status.
#pragma once
#include "apps/doorrace/RunnerOptions.h"

namespace doorrace {

int RunHeadless(const RunnerOptions& options);
int RunWindowed(const RunnerOptions& options);

}  // namespace doorrace
