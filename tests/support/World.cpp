// The shared test world.
#include "tests/support/World.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/device/Device.h"
#include "platform/storage/Paths.h"

namespace testsupport {

namespace {
// The texts the tests read are the English ones, whatever the machine's locale: the device and
// the runs of the real binary read the language from the environment.
const bool kEnglishLocale = setenv("LANGUAGE", "en", 1) == 0;
}  // namespace

// Sets up the surroundings of a headless engine and takes them down again. The constructor seeds
// the random source, resets the device and sets both folders before it creates the app; the
// destructor ends the app before it resets the paths and removes the folder. These settings belong
// to the whole process, so two worlds alive at once would overwrite each other's.
std::string RepoDataFolder() { return std::string(DR_SOURCE_DIR) + "/data"; }

std::string MakeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

World::World() : World(Options{}) {}

World::World(uint64_t seed)
    : World([seed] {
        Options o;
        o.seed = seed;
        return o;
      }()) {}

World::World(Options options) {
  platform::Log::SetConsole(false);
  platform::Random::Seed(options.seed);
  platform::Device::Reset();
  persistentFolder_ = options.persistentFolder;
  if (persistentFolder_.empty()) {
    persistentFolder_ = MakeTempFolder();
    ownsPersistentFolder_ = true;
  }
  platform::Paths::SetDataFolder(options.dataFolder);
  platform::Paths::SetPersistentFolder(persistentFolder_);
  // The developer's own settings.json stays out of the tests; a test writes one here to try it.
  platform::Paths::SetUserConfigFolder(persistentFolder_ + "/config");
  app_ = std::make_unique<platform::HeadlessApp>();
}

World::~World() {
  app_.reset();
  platform::Paths::Reset();
  if (ownsPersistentFolder_) {
    std::error_code ec;
    std::filesystem::remove_all(persistentFolder_, ec);
  }
  platform::Log::SetConsole(true);
}

void World::StepSeconds(float seconds) {
  // The small slack absorbs rounding: 0.5 s at 60 frames a second may divide to 30.000002, which
  // ceil alone would turn into 31 frames.
  int frames = static_cast<int>(std::ceil(seconds / platform::HeadlessApp::kStep - 1e-4));
  app_->Step(frames);
}

}  // namespace testsupport

namespace testsupport {

bool World::StepUntilAnswered(const std::function<bool()>& done, double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // done is asked before the clock, so a condition already met succeeds even with no time left.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    app_->Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testsupport
