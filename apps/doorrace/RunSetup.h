// What every run does before the engine starts: the log file, the folders, the random seed and
// the component registrations. A bad folder is bad input: the run ends with status 2.
#pragma once
#include <optional>

#include "apps/doorrace/RunnerOptions.h"

namespace doorrace {

// Empty when the run may go on; otherwise the status to leave with, the reason printed.
std::optional<int> PrepareRun(const RunnerOptions& options);

}  // namespace doorrace
