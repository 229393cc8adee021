// The recorder's frame feed.
#include "platform/input/InputRecorder.h"

#include "platform/tasks/MainThreadQueue.h"

namespace platform {

InputRecorder::InputRecorder(Engine& engine, RecordingWriter& writer) : engine_(engine), writer_(writer) {
  Input& input = engine.Service<Input>();
  MainThreadQueue& queue = engine.Service<MainThreadQueue>();
  engine.SetFrameFeed([this, &input, &queue](float realDeltaSeconds) {
    frame_.step = realDeltaSeconds;
    frame_.events = input.Pending();
    frame_.notes = input.PendingNotes();
    // What has come back from the workers by now is what this frame takes in.
    frame_.handBacks = static_cast<uint32_t>(queue.Waiting());
    queue.LimitNextRun(frame_.handBacks);
    writer_.Add(frame_);
    ++frames_;
    return realDeltaSeconds;
  });
}

InputRecorder::~InputRecorder() { engine_.SetFrameFeed({}); }

}  // namespace platform
