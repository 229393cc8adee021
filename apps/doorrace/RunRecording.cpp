// Recording and replaying a run from the runner: the header's contents, the checks on replay,
// and the end of a replay.
#include "apps/doorrace/RunRecording.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/crypto/Md5.h"
#include "platform/device/Device.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplayer.h"
#include "platform/input/Recording.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "platform/tasks/Task.h"

namespace doorrace {

namespace {

namespace fs = std::filesystem;

// The random source's own starting seed: a run without --seed draws from it.
constexpr uint64_t kUnseeded = 0x5eed;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tables decide the levels, doors and timings, so a replay over other tables is another game.
std::vector<std::pair<std::string, std::string>> TableDigests() {
  std::vector<std::pair<std::string, std::string>> digests;
  std::error_code ec;
  fs::path folder = fs::path(platform::Paths::DataFolder()) / "Config";
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".bytes")
      digests.emplace_back("Config/" + entry.path().filename().string(),
                           platform::Md5::HexDigest(ReadFile(entry.path())));
  std::sort(digests.begin(), digests.end());
  return digests;
}

std::string RunFlags(const RunnerOptions& o) {
  std::ostringstream flags;
  flags << "autoplay=" << (o.autoplay ? 1 : 0) << " levels=" << o.levels << " bot=" << BotKindName(o.bot);
  return flags.str();
}

void ApplyRunFlags(const std::string& text, RunnerOptions& o) {
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    size_t eq = word.find('=');
    if (eq == std::string::npos) continue;
    std::string key = word.substr(0, eq), value = word.substr(eq + 1);
    if (key == "autoplay") o.autoplay = value == "1";
    if (key == "levels") o.levels = std::max(1, std::atoi(value.c_str()));
    if (key == "bot") o.bot = BotKindByName(value);
  }
}

// Empty when the recording fits this game and its data; else why not.
std::string Mismatch(const platform::RecordingHeader& h) {
  const std::string& version = platform::Device::AppVersion();
  if (h.gameVersion != version) return "it was made by Door Race " + h.gameVersion + ", this is Door Race " + version;
  std::vector<std::pair<std::string, std::string>> here = TableDigests();
  auto named = [](const std::string& name) { return [&name](const auto& t) { return t.first == name; }; };
  for (const auto& [name, digest] : h.tableHashes) {
    auto it = std::find_if(here.begin(), here.end(), named(name));
    if (it == here.end()) return "it was made over the table " + name + ", which this data folder lacks";
    if (it->second != digest) return "it was made over another " + name + " than this data folder holds";
  }
  for (const auto& [name, digest] : here)
    if (std::none_of(h.tableHashes.begin(), h.tableHashes.end(), named(name)))
      return "this data folder has the table " + name + ", which the recording's run did not";
  return {};
}

// A replay saves into a folder of its own, so it neither reads nor changes the player's progress.
bool PrepareReplaySaveFolder(RunnerOptions& o, const std::string& prefs) {
  std::error_code ec;
  if (o.saveFolder.empty()) {
    std::string pattern = (fs::temp_directory_path(ec) / "doorrace-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::fprintf(stderr, "--replay: cannot make a save folder for the replay under %s\n", pattern.c_str());
      return false;
    }
    o.saveFolder = pattern;
    platform::Paths::SetPersistentFolder(o.saveFolder);
    std::printf("replay: saving into %s\n", o.saveFolder.c_str());
  }
  fs::path file = fs::path(o.saveFolder) / platform::Prefs::kFileName;
  if (fs::exists(file, ec)) {
    // The replay starts from the recorded preferences: it would write over somebody's progress.
    std::fprintf(stderr,
                 "--replay: %s already holds saved progress (%s); give an empty folder or leave out --save-dir\n",
                 o.saveFolder.c_str(), file.string().c_str());
    return false;
  }
  if (prefs.empty()) return true;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << prefs;
  if (!out.flush()) {
    std::fprintf(stderr, "--replay: cannot write the starting preferences into %s\n", file.string().c_str());
    return false;
  }
  return true;
}

// FNV-1a over what a run leaves: every object's name, active flag and exact world position, and
// every preference. Two runs that print the same digest ended in the same state.
class Digest {
 public:
  void Add(const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ static_cast<const uint8_t*>(data)[i]) * 0x100000001b3ull;
  }
  void Add(const std::string& s) { Add(s.data(), s.size() + 1); }
  void Add(const platform::SceneObject& o) {
    Add(o.Name());
    bool active = o.ActiveSelf();
    Add(&active, sizeof active);
    platform::Vector3 p = o.GetTransform().Position();
    Add(&p.x, sizeof p.x);
    Add(&p.y, sizeof p.y);
    Add(&p.z, sizeof p.z);
    for (size_t i = 0; i < o.ChildCount(); ++i)
      if (const platform::SceneObject* child = o.Child(i)) Add(*child);
  }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
    return text;
  }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

std::string StateDigest(platform::Engine& engine) {
  Digest d;
  for (platform::Scene* scene : engine.Scenes().LoadedScenes()) {
    d.Add(scene->Name());
    for (platform::SceneObject* root : scene->RootObjects()) d.Add(*root);
  }
  for (const auto& [key, value] : engine.Service<platform::Prefs>().Entries()) {
    d.Add(key);
    d.Add(value);
  }
  return d.Hex();
}

}  // namespace

void AddRecordingFlags(CLI::App& app, RunnerOptions& o) {
  CLI::Option* record = app.add_option("--record", o.recordFile,
                                       "Write this run into FILE as it goes (input, time steps, seed, screen, tables, "
                                       "starting preferences), for --replay and bug reports");
  CLI::Option* replay = app.add_option("--replay", o.replayFile,
                                       "Play the run recorded in FILE again (its seed, screen and flags hold; the "
                                       "progress goes to a fresh folder unless --save-dir is given)")
                            ->check(CLI::ExistingFile);
  record->excludes(replay);
  app.add_option("--until", o.untilSeconds,
                 "With --replay: stop after this many recorded seconds (a window stays open, frozen, with the "
                 "debug view)")
      ->check(CLI::PositiveNumber)
      ->needs(replay);
}

std::optional<int> PrepareRecording(RunnerOptions& o) {
  // Worker results must come back in the order the recording saw them. A headless run locks its
  // workers to its frames instead (RunHeadless), which keeps the order by itself.
  bool replaying = !o.replayFile.empty(), recordingWindow = !o.recordFile.empty() && !o.headless;
  if ((replaying || recordingWindow) && !platform::Task::RunInOrder())
    platform::Log::Warning("worker tasks ran before the recording started; a replay may not follow it");
  if (!o.replayFile.empty()) {
    std::string error;
    std::optional<platform::Recording> rec = platform::ReadRecording(o.replayFile, &error);
    if (!rec) {
      std::fprintf(stderr, "--replay: %s\n", error.c_str());
      return kExitBadInput;
    }
    if (std::string why = Mismatch(rec->header); !why.empty()) {
      std::fprintf(stderr, "--replay: recording '%s' does not fit this game: %s\n", o.replayFile.c_str(), why.c_str());
      return kExitBadInput;
    }
    if (rec->header.screenWidth < 1 || rec->header.screenHeight < 1) {
      std::fprintf(stderr, "--replay: recording '%s' is damaged (no screen size)\n", o.replayFile.c_str());
      return kExitBadInput;
    }
    if (!PrepareReplaySaveFolder(o, rec->header.startingPrefs)) return kExitBadInput;
    o.screenWidth = rec->header.screenWidth;
    o.screenHeight = rec->header.screenHeight;
    ApplyRunFlags(rec->header.runFlags, o);
    o.seed = rec->header.seed;
    platform::Random::Seed(rec->header.seed);
    o.recording = std::make_shared<const platform::Recording>(std::move(*rec));
  } else if (!o.recordFile.empty()) {
    platform::Recording rec;
    platform::RecordingHeader& h = rec.header;
    h.gameVersion = platform::Device::AppVersion();
    h.seed = o.seed.value_or(kUnseeded);
    platform::Random::Seed(h.seed);
    h.screenWidth = o.screenWidth;
    h.screenHeight = o.screenHeight;
    h.tableHashes = TableDigests();
    h.startingPrefs = ReadFile(fs::path(platform::Paths::PersistentFolder()) / platform::Prefs::kFileName);
    h.runFlags = RunFlags(o);
    o.recording = std::make_shared<const platform::Recording>(std::move(rec));
  }
  return std::nullopt;
}

// ---- RunRecording --------------------------------------------------------------------------

RunRecording::RunRecording(const RunnerOptions& o, platform::Engine& engine) : options_(o), engine_(engine) {
  if (!o.recording) return;
  if (!o.replayFile.empty()) {
    // Exact when the screen is the recorded one (always, headless); a window may be smaller.
    const platform::RecordingHeader& h = o.recording->header;
    platform::Vector2 scale{static_cast<float>(platform::Device::ScreenWidth()) / static_cast<float>(h.screenWidth),
                            static_cast<float>(platform::Device::ScreenHeight()) / static_cast<float>(h.screenHeight)};
    replayer_ = std::make_unique<platform::InputReplayer>(engine, *o.recording, scale);
    return;
  }
  // A window fits the screen to the display, so the screen the game sees is known only now.
  platform::RecordingHeader header = o.recording->header;
  header.screenWidth = platform::Device::ScreenWidth();
  header.screenHeight = platform::Device::ScreenHeight();
  writer_ = std::make_unique<platform::RecordingWriter>();
  std::string error;
  if (!writer_->Open(o.recordFile, header, &error)) {
    std::fprintf(stderr, "--record: %s; the run goes on unrecorded\n", error.c_str());
    return;
  }
  recorder_ = std::make_unique<platform::InputRecorder>(engine, *writer_);
}

// Both ends of a recording say where the run got to, so a replay can be checked against its run.
RunRecording::~RunRecording() {
  if (recorder_ || replayer_) {
    std::printf("state digest %s after %ld frames\n", StateDigest(engine_).c_str(), platform::Time::FrameCount());
    std::fflush(stdout);
  }
  recorder_.reset();
  replayer_.reset();
  if (writer_) writer_->Close();
}

bool RunRecording::ReplayOver() {
  if (!replayer_) return false;
  bool untilReached = options_.untilSeconds && replayer_->SecondsPlayed() >= *options_.untilSeconds - 1e-9;
  if (!replayer_->Finished() && !untilReached) return false;
  if (!toldOver_) {
    toldOver_ = true;
    std::printf("replay: %ld frames, %.2f seconds%s\n", replayer_->FramesPlayed(), replayer_->SecondsPlayed(),
                untilReached && !replayer_->Finished() ? " (--until)"
                : options_.recording->cutOff           ? " (the recording was cut off; replayed up to where it stopped)"
                                                       : "");
    std::fflush(stdout);
  }
  return true;
}

void RunRecording::Hold() {
  if (replayer_) replayer_->Hold();
}

}  // namespace doorrace
