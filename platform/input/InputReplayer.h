// Plays a recording back: every frame runs with the recorded wall time and reads the recorded
// input; input from the live sources is dropped. Once the recording is over (or held), frames
// run with no time passing and no input, so the last picture stays to be looked at.
#pragma once
#include "platform/core/Engine.h"
#include "platform/input/Recording.h"

namespace platform {

class InputReplayer {
 public:
  InputReplayer(Engine& engine, const Recording& recording);
  ~InputReplayer();
  InputReplayer(const InputReplayer&) = delete;
  InputReplayer& operator=(const InputReplayer&) = delete;

  // Every recorded frame has run.
  bool Finished() const { return next_ >= recording_.frames.size(); }
  // Frames from now on run frozen, as after the end.
  void Hold() { held_ = true; }
  bool Held() const { return held_; }
  long FramesPlayed() const { return static_cast<long>(next_); }
  // Recorded wall time of the frames played.
  double SecondsPlayed() const { return seconds_; }

 private:
  float Feed();

  Engine& engine_;
  const Recording& recording_;
  Input& input_;
  size_t next_ = 0;
  double seconds_ = 0;
  bool held_ = false;
};

}  // namespace platform
