// The replayer's frame feed.
#include "platform/input/InputReplayer.h"

#include "platform/core/Log.h"

namespace platform {

// Puts recorded frames in place of live ones. The constructor hands the engine a feed that calls
// Feed on this object, and the destructor takes it away again. Feed moves next_ on by one frame,
// limits the hand-back queue, pushes the recorded input and returns the recorded step. The
// recording is held by reference, so it must outlive the replayer.
InputReplayer::InputReplayer(Engine& engine, const Recording& recording, Vector2 scale)
    : engine_(engine),
      recording_(recording),
      input_(engine.Service<Input>()),
      queue_(engine.Service<MainThreadQueue>()),
      scale_(scale) {
  engine.SetFrameFeed([this](float) { return Feed(); });
}

InputReplayer::~InputReplayer() { engine_.SetFrameFeed({}); }

float InputReplayer::Feed() {
  // Live input goes first, or it would take the events pushed below with it.
  input_.DiscardPending();
  if (held_ || Finished()) {
    queue_.LimitNextRun(0);
    return 0;
  }
  const RecordedFrame& frame = recording_.frames[next_++];
  // The wait comes before the flag in the test, so later frames still wait after a divergence;
  // only the message is limited to the first.
  if (!queue_.WaitUntilWaiting(frame.handBacks, kWorkerWaitSeconds) && !diverged_) {
    diverged_ = true;
    Log::Error("replay: frame " + std::to_string(next_) + " waited in vain for " + std::to_string(frame.handBacks) +
               " results of worker threads; from here on the replay does not follow its recording");
  }
  queue_.LimitNextRun(frame.handBacks);
  for (const Input::Event& e : frame.events) {
    Vector2 at{e.position.x * scale_.x, e.position.y * scale_.y};
    switch (e.kind) {
      case Input::Kind::Press: input_.PushPress(at); break;
      case Input::Kind::Move: input_.PushMove(at); break;
      case Input::Kind::Release: input_.PushRelease(at); break;
      case Input::Kind::Touches: input_.PushTouchCount(e.count); break;
      case Input::Kind::KeyDown: input_.PushKeyDown(e.key); break;
      case Input::Kind::KeyUp: input_.PushKeyUp(e.key); break;
      case Input::Kind::Wheel: input_.PushWheel(at, e.count); break;
      case Input::Kind::FocusLost: input_.PushFocusLost(); break;
    }
  }
  for (const std::string& note : frame.notes) input_.PushNote(note);
  seconds_ += frame.step;
  return frame.step;
}

}  // namespace platform
