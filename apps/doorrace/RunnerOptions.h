// The desktop flags of the doorrace runner. The game itself reads none of them: they choose the
// runner, the folders, the screen, the bot and what to record.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
struct Recording;
}

namespace doorrace {

enum class BotKind { Best, Human, Idle };
// The bot's name on the command line and in recordings, and back (an unknown name is the best bot).
const char* BotKindName(BotKind kind);
BotKind BotKindByName(const std::string& name);

// --shoot NAME=FILE: a picture of the moment NAME, written when it is first shown.
struct ShotRequest {
  std::string moment;
  std::string file;
};

struct RunnerOptions {
  bool headless = false;
  bool autoplay = false;
  int levels = 1;
  BotKind bot = BotKind::Best;
  std::optional<uint64_t> seed;
  std::string dataFolder;
  std::string saveFolder;
  int screenWidth = 750, screenHeight = 1334;
  std::optional<long> frames;
  std::string screenshot;
  std::vector<ShotRequest> shots;
  bool exitWhenReady = false;
  std::string logFile;
  std::string audioOut;  // --audio-out FILE (AudioOut.h)
  std::string language;  // --lang CODE, a tag the game knows (framework/lang/LanguageCodes.h)
  // --record FILE, --replay FILE, --until SECONDS (RunRecording.h); `recording` holds the replayed
  // file, or the header of the run being recorded.
  std::string recordFile, replayFile;
  std::optional<double> untilSeconds;
  std::shared_ptr<const platform::Recording> recording;
};

// Exit statuses: the run did what was asked; bad input (a flag, a data folder, a table, a scene);
// anything else.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitBadInput = 2;

// Either the options, or the exit code to leave with at once (after --help, or a bad flag,
// with the message already printed).
struct ParsedOptions {
  std::optional<RunnerOptions> options;
  int exitCode = kExitOk;
};

ParsedOptions ParseRunnerOptions(int argc, char** argv);

}  // namespace doorrace
