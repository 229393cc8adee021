// --record FILE, --replay FILE and --until SECONDS. A recording holds what a run needs to repeat
// itself (see platform/input/Recording.h); the runner adds what made the run: the game version,
// the seed, the screen, the digests of the data tables, the starting preferences and the run's
// own flags (the autoplay's levels and bot). A replay refuses a file made by another version or
// over other tables, and plays into a fresh save folder unless --save-dir names one, so a bug
// report never touches the player's own progress. Both a recorded run and a replay end with a
// line "state digest <hex> after <frames> frames" over the scene and the preferences.
#pragma once
#include <memory>
#include <optional>

#include "apps/doorrace/RunnerOptions.h"
#include "platform/core/Engine.h"

namespace CLI {
class App;
}
namespace platform {
class InputRecorder;
class InputReplayer;
class RecordingWriter;
}  // namespace platform

namespace doorrace {

void AddRecordingFlags(CLI::App& app, RunnerOptions& options);

// After PrepareRun: reads and checks --replay (its seed, screen, flags and preferences then hold),
// or notes the start of a --record run. Empty when the run may go on, else the status to leave
// with, the reason printed.
std::optional<int> PrepareRecording(RunnerOptions& options);

// Records or replays the run on `engine` while it lives; does nothing without either flag.
class RunRecording {
 public:
  RunRecording(const RunnerOptions& options, platform::Engine& engine);
  ~RunRecording();
  RunRecording(const RunRecording&) = delete;
  RunRecording& operator=(const RunRecording&) = delete;

  bool Replaying() const { return replayer_ != nullptr; }
  // The replay has played every recorded frame, or reached --until. Says so once, on stdout.
  bool ReplayOver();
  // Frames from now on run frozen (a window kept open at --until).
  void Hold();

 private:
  const RunnerOptions& options_;
  platform::Engine& engine_;
  std::unique_ptr<platform::RecordingWriter> writer_;
  std::unique_ptr<platform::InputRecorder> recorder_;
  std::unique_ptr<platform::InputReplayer> replayer_;
  bool toldOver_ = false;
};

}  // namespace doorrace
