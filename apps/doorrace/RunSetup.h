// What every run does before the engine starts: the log file, the folders, the language, the
// random seed and the component registrations, and the save folder's lock. A bad folder, or a save folder that
// another game is using, is bad input: the run ends with status 2.
#pragma once
#include <optional>

#include "apps/doorrace/RunnerOptions.h"
#include "platform/storage/SaveFolderLock.h"

namespace doorrace {

// Empty when the run may go on; otherwise the status to leave with, the reason printed.
std::optional<int> PrepareRun(const RunnerOptions& options);

// Once the save folder is settled (a replay picks its own): takes `lock` on it for the rest of
// the run. Empty when the run may go on; otherwise the status to leave with, the reason printed.
std::optional<int> LockSaveFolder(platform::SaveFolderLock& lock);

}  // namespace doorrace
