// The world every suite starts from: a headless engine with a fixed step, a seeded random
// source and a capturing log. It steps frames or seconds.
#pragma once
#include <memory>

#include "platform/app/HeadlessApp.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace testsupport {

class World {
 public:
  explicit World(uint64_t seed = 12345);
  ~World();

  platform::Engine& GetEngine() { return app_->GetEngine(); }
  platform::SceneManager& Scenes() { return app_->GetEngine().Scenes(); }
  platform::LogCapture& Log() { return log_; }

  void Step(int frames = 1) { app_->Step(frames); }
  // Steps whole frames until at least `seconds` of unscaled time have passed.
  void StepSeconds(float seconds);
  bool StepUntil(const std::function<bool()>& done, long maxFrames = 6000) { return app_->RunUntil(done, maxFrames); }

 private:
  platform::LogCapture log_;
  std::unique_ptr<platform::HeadlessApp> app_;
};

}  // namespace testsupport
