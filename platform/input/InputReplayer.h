// Plays a recording back: every frame runs with the recorded wall time and reads the recorded
// input and notes; input and notes from the live sources are dropped. Once the recording is over (or held), frames
// run with no time passing and no input, so the last picture stays to be looked at. Each frame
// takes in as many results of worker threads as it did when recorded, waiting for slow ones.
#pragma once
#include "platform/core/Engine.h"
#include "platform/input/Recording.h"
#include "platform/tasks/MainThreadQueue.h"

namespace platform {

class InputReplayer {
 public:
  static constexpr double kWorkerWaitSeconds = 10;

  // `scale` maps the recorded screen's pixels onto this screen's (a window may fit the screen to
  // another size than the recording's).
  InputReplayer(Engine& engine, const Recording& recording, Vector2 scale = {1, 1});
  ~InputReplayer();
  InputReplayer(const InputReplayer&) = delete;
  InputReplayer& operator=(const InputReplayer&) = delete;

  // Every recorded frame has run.
  bool Finished() const { return next_ >= recording_.frames.size(); }
  // Frames from now on run frozen, as after the end.
  void Hold() { held_ = true; }
  bool Held() const { return held_; }
  // A worker's result the recording counted on never came: from here the run is another one.
  bool Diverged() const { return diverged_; }
  long FramesPlayed() const { return static_cast<long>(next_); }
  // Recorded wall time of the frames played.
  double SecondsPlayed() const { return seconds_; }

 private:
  float Feed();

  Engine& engine_;
  const Recording& recording_;
  Input& input_;
  MainThreadQueue& queue_;
  Vector2 scale_;
  size_t next_ = 0;
  double seconds_ = 0;
  bool held_ = false;
  bool diverged_ = false;
};

}  // namespace platform
