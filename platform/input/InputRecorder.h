// Records a run as it goes: every frame, the wall time it runs with, the input (and notes) waiting
// for it and how many results of worker threads it took in go into the recording file (see
// Recording.h).
#pragma once
#include <memory>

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

 private:
  void Write();

  Engine& engine_;
  RecordingWriter& writer_;
  RecordedFrame frame_;
  bool fed_ = false;  // the frame under way has been fed and is not written yet
  // The engine keeps the stage that writes a frame after the recorder has gone: it asks this.
  std::shared_ptr<InputRecorder*> self_ = std::make_shared<InputRecorder*>(this);
};

}  // namespace platform
