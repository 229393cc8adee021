// The recorder's frame feed.
#include "platform/input/InputRecorder.h"

namespace platform {

InputRecorder::InputRecorder(Engine& engine, RecordingWriter& writer) : engine_(engine), writer_(writer) {
  Input& input = engine.Service<Input>();
  engine.SetFrameFeed([this, &input](float realDeltaSeconds) {
    frame_.step = realDeltaSeconds;
    frame_.events = input.Pending();
    writer_.Add(frame_);
    ++frames_;
    return realDeltaSeconds;
  });
}

InputRecorder::~InputRecorder() { engine_.SetFrameFeed({}); }

}  // namespace platform
