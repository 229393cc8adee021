// Door Race: reads the desktop flags, prepares the folders and the log, and runs the game in a
// window or headless. The pieces of the runner live beside this file.
#include "apps/doorrace/RunRecording.h"
#include "apps/doorrace/RunSetup.h"
#include "apps/doorrace/RunnerOptions.h"
#include "apps/doorrace/Runners.h"

int main(int argc, char** argv) {
  doorrace::ParsedOptions parsed = doorrace::ParseRunnerOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  doorrace::RunnerOptions& o = *parsed.options;
  if (std::optional<int> status = doorrace::PrepareRun(o)) return *status;
  if (std::optional<int> status = doorrace::PrepareRecording(o)) return *status;
  platform::SaveFolderLock saveLock;
  if (std::optional<int> status = doorrace::LockSaveFolder(saveLock)) return *status;
  return o.headless ? doorrace::RunHeadless(o) : doorrace::RunWindowed(o);
}
