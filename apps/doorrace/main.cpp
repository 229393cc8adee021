// Door Race: reads the desktop flags, prepares the folders and the log, and runs the game in a
// window or headless. The pieces of the runner live beside this file.
#include <malloc.h>

#include "apps/doorrace/RunRecording.h"
#include "apps/doorrace/RunSetup.h"
#include "apps/doorrace/RunnerOptions.h"
#include "apps/doorrace/Runners.h"

namespace {

// The heap's rules for this process, set before any thread starts. Blocks of 128 KB and more (file
// bytes, pictures on their way to the GPU, the GL driver's own buffers) go back to the system when
// freed, where glibc would raise that threshold with each large block freed and keep the later
// ones resident; and the threads (ours and the GL driver's) share two heaps instead of one each.
// A windowed 20-level autoplay peaks about 8 % lower.
void SetHeapRules() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  SetHeapRules();
  doorrace::ParsedOptions parsed = doorrace::ParseRunnerOptions(argc, argv);
  if (!parsed.options) return parsed.exitCode;
  doorrace::RunnerOptions& o = *parsed.options;
  if (std::optional<int> status = doorrace::PrepareRun(o)) return *status;
  if (std::optional<int> status = doorrace::PrepareRecording(o)) return *status;
  platform::SaveFolderLock saveLock;
  if (std::optional<int> status = doorrace::LockSaveFolder(saveLock)) return *status;
  return o.headless ? doorrace::RunHeadless(o) : doorrace::RunWindowed(o);
}
