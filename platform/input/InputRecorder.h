// Records a run as it goes: at the start of every frame, the wall time the frame runs with and the
// input (and notes) waiting for it go into the recording file (see Recording.h).
#pragma once
#include "platform/core/Engine.h"
#include "platform/input/Recording.h"

namespace platform {

class InputRecorder {
 public:
  // Starts feeding `writer` from the engine's next frame on; the writer must stay open.
  InputRecorder(Engine& engine, RecordingWriter& writer);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  long Frames() const { return frames_; }

 private:
  Engine& engine_;
  RecordingWriter& writer_;
  RecordedFrame frame_;
  long frames_ = 0;
};

}  // namespace platform
