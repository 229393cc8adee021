// The runner without a window: a fixed 1/60 s step, run for N frames or until asked to quit.
#pragma once
#include <functional>
#include <memory>

#include "platform/core/Engine.h"

namespace platform {

class HeadlessApp {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  HeadlessApp();
  ~HeadlessApp();

  Engine& GetEngine() { return *engine_; }

  void Step(int frames = 1);
  // Frames until `done` answers true, the engine is asked to quit or `maxFrames` ran; answers
  // whether `done` came true.
  bool RunUntil(const std::function<bool()>& done, long maxFrames);
  // Runs until quit or maxFrames (negative: no limit); answers the frames run.
  long Run(long maxFrames);

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace platform
