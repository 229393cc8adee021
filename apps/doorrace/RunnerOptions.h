// The desktop flags of the doorrace runner. The game itself reads none of them: they choose the
// runner, the folders, the screen and what to record.
#pragma once
#include <optional>
#include <string>

namespace doorrace {

struct RunnerOptions {
  bool headless = false;
  bool autoplay = false;
  int levels = 1;
  std::optional<uint64_t> seed;
  std::string dataFolder;
  std::string saveFolder;
  int screenWidth = 750, screenHeight = 1334;
  std::optional<long> frames;
  std::string screenshot;
  std::string logFile;
};

// Either the options, or the exit code to leave with at once (after --help, or a bad flag,
// with the message already printed).
struct ParsedOptions {
  std::optional<RunnerOptions> options;
  int exitCode = 0;
};

ParsedOptions ParseRunnerOptions(int argc, char** argv);

}  // namespace doorrace
