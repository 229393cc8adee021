// The world every suite starts from: a headless engine with a fixed step, the repo's data folder
// (or one the test names), a fresh temporary persistent folder, a seeded random source and a
// capturing log. It steps frames or seconds.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/app/HeadlessApp.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace testsupport {

// The repo's own data folder.
std::string RepoDataFolder();

class World {
 public:
  struct Options {
    uint64_t seed = 12345;
    std::string dataFolder = RepoDataFolder();
    std::string persistentFolder;  // empty: a fresh temporary folder, removed afterwards
  };

  World();
  explicit World(uint64_t seed);
  explicit World(Options options);
  ~World();

  platform::Engine& GetEngine() { return app_->GetEngine(); }
  platform::SceneManager& Scenes() { return app_->GetEngine().Scenes(); }
  platform::LogCapture& Log() { return log_; }
  const std::string& PersistentFolder() const { return persistentFolder_; }

  void Step(int frames = 1) { app_->Step(frames); }
  // Steps whole frames until at least `seconds` of unscaled time have passed.
  void StepSeconds(float seconds);
  bool StepUntil(const std::function<bool()>& done, long maxFrames = 6000) { return app_->RunUntil(done, maxFrames); }
  // Frame by frame until `done`, with a millisecond of real time between frames so that worker
  // threads (file reads, HTTP) get to answer; gives up after `seconds` of real time.
  bool StepUntilAnswered(const std::function<bool()>& done, double seconds = 10);

 private:
  platform::LogCapture log_;
  std::string persistentFolder_;
  bool ownsPersistentFolder_ = false;
  std::unique_ptr<platform::HeadlessApp> app_;
};

// A fresh empty folder under the system's temporary folder.
std::string MakeTempFolder(const std::string& prefix = "doorrace-test-");

}  // namespace testsupport
