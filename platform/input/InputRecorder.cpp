// The recorder's frame feed, and the frame written once its hand-backs have run.
#include "platform/input/InputRecorder.h"

#include "platform/tasks/MainThreadQueue.h"

namespace platform {

InputRecorder::InputRecorder(Engine& engine, RecordingWriter& writer) : engine_(engine), writer_(writer) {
  Input& input = engine.Service<Input>();
  engine.SetFrameFeed([this, &input](float realDeltaSeconds) {
    frame_.step = realDeltaSeconds;
    frame_.events = input.Pending();
    frame_.notes = input.PendingNotes();
    fed_ = true;
    return realDeltaSeconds;
  });
  // Right after the hand-back queue: what the frame took in is known only once the workers it
  // waits for have settled, and posts that came back a moment later on one run and a moment
  // earlier on another are all counted alike.
  engine.AddStage(FrameStage::Input, MainThreadQueue::kStageOrder + 1, [self = std::weak_ptr<InputRecorder*>(self_)] {
    if (auto recorder = self.lock()) (*recorder)->Write();
  });
}

InputRecorder::~InputRecorder() { engine_.SetFrameFeed({}); }

void InputRecorder::Write() {
  if (!fed_) return;
  fed_ = false;
  frame_.handBacks = static_cast<uint32_t>(engine_.Service<MainThreadQueue>().RanLastRun());
  writer_.Add(frame_);
}

}  // namespace platform
