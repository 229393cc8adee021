// The replayer's frame feed.
#include "platform/input/InputReplayer.h"

#include "platform/core/Log.h"

namespace platform {

InputReplayer::InputReplayer(Engine& engine, const Recording& recording)
    : engine_(engine), recording_(recording), input_(engine.Service<Input>()), queue_(engine.Service<MainThreadQueue>()) {
  engine.SetFrameFeed([this](float) { return Feed(); });
}

InputReplayer::~InputReplayer() { engine_.SetFrameFeed({}); }

float InputReplayer::Feed() {
  input_.DiscardPending();
  if (held_ || Finished()) {
    queue_.LimitNextRun(0);
    return 0;
  }
  const RecordedFrame& frame = recording_.frames[next_++];
  if (!queue_.WaitUntilWaiting(frame.handBacks, kWorkerWaitSeconds) && !diverged_) {
    diverged_ = true;
    Log::Error("replay: frame " + std::to_string(next_) + " waited in vain for " + std::to_string(frame.handBacks) +
               " results of worker threads; from here on the replay does not follow its recording");
  }
  queue_.LimitNextRun(frame.handBacks);
  for (const Input::Event& e : frame.events) {
    switch (e.kind) {
      case Input::Kind::Press: input_.PushPress(e.position); break;
      case Input::Kind::Move: input_.PushMove(e.position); break;
      case Input::Kind::Release: input_.PushRelease(e.position); break;
      case Input::Kind::Touches: input_.PushTouchCount(e.count); break;
    }
  }
  seconds_ += frame.step;
  return frame.step;
}

}  // namespace platform
