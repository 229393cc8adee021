// Raw pointer, key and wheel events folded into per-frame state.
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

// The stage callback holds `this`, so the object must stay at its address for as long as the
// engine can run the stage.
Input::Input(Engine& engine) {
  engine.AddStage(FrameStage::Input, kStageOrder, [this] { Poll(); });
}

Input& Input::Get() { return Engine::Current().Service<Input>(); }

bool Input::PointerDown() { return Get().down_; }
bool Input::PointerHeld() { return Get().held_; }
bool Input::PointerUp() { return Get().up_; }
Vector2 Input::PointerPosition() { return Get().position_; }
int Input::TouchCount() { return Get().touches_; }
bool Input::KeyDown(Key key) {
  const auto& down = Get().keysDown_;
  return std::find(down.begin(), down.end(), key) != down.end();
}
bool Input::KeyHeld(Key key) { return Get().keysHeld_.test(static_cast<size_t>(key)); }
const std::vector<Key>& Input::KeysDown() { return Get().keysDown_; }
int Input::WheelSteps() { return Get().wheelSteps_; }
bool Input::FocusLost() { return Get().focusLost_; }

// The Push methods only queue; what the game reads stays unchanged until Poll replays the queue in
// order.
void Input::PushPress(Vector2 p) { pending_.push_back({Kind::Press, p, 0}); }
void Input::PushMove(Vector2 p) { pending_.push_back({Kind::Move, p, 0}); }
void Input::PushRelease(Vector2 p) { pending_.push_back({Kind::Release, p, 0}); }
void Input::PushTouchCount(int count) { pending_.push_back({Kind::Touches, {}, count}); }
void Input::PushKeyDown(Key key) { pending_.push_back({Kind::KeyDown, {}, 0, key}); }
void Input::PushKeyUp(Key key) { pending_.push_back({Kind::KeyUp, {}, 0, key}); }
void Input::PushWheel(Vector2 p, int steps) { pending_.push_back({Kind::Wheel, p, steps}); }
void Input::PushFocusLost() { pending_.push_back({Kind::FocusLost, {}, 0}); }

void Input::Poll() {
  // Only the one-frame facts are cleared. Held button, held keys, position and touch count carry
  // over from the frame before.
  down_ = up_ = false;
  keysDown_.clear();
  wheelSteps_ = 0;
  focusLost_ = false;
  for (const Event& e : pending_) {
    switch (e.kind) {
      case Kind::Press:
        // A press while already held is no new one, and `|| down_` keeps an earlier press of this
        // frame. Press, release, press in one frame leaves down, up and held all true.
        down_ = !held_ || down_;
        held_ = true;
        position_ = e.position;
        break;
      case Kind::Move: position_ = e.position; break;
      case Kind::Release:
        // A release with nothing held does not report up, but keeps an up already seen this frame.
        up_ = held_ || up_;
        held_ = false;
        position_ = e.position;
        break;
      case Kind::Touches:
        touches_ = e.count;
        // Stays set from the first report on, so the count is no longer derived from the button.
        touchCountFromSource_ = true;
        break;
      case Kind::Wheel:
        position_ = e.position;
        // Notches add up over the frame: 2 and then -1 leave 1.
        wheelSteps_ += e.count;
        break;
      case Kind::FocusLost:
        // The keys held go up where this window cannot hear them.
        focusLost_ = true;
        keysHeld_.reset();
        break;
      case Kind::KeyDown:
      case Kind::KeyUp: PollKey(e); break;
    }
  }
  pending_.clear();
  // Read after the whole queue, so a press and release inside one frame count 0 touches.
  if (!touchCountFromSource_) touches_ = held_ ? 1 : 0;
  // Taken out first: a reader may push a note for the next frame.
  std::vector<std::string> notes = std::move(pendingNotes_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly before readers can
  // push to it.
  pendingNotes_.clear();
  // Without a reader, this frame's notes are dropped, not kept for later.
  if (noteReader_)
    for (const std::string& note : notes) noteReader_(note);
}

// A key held down repeats in some window systems; only its first press counts as going down.
void Input::PollKey(const Event& e) {
  if (e.key == Key::None) return;
  auto bit = static_cast<size_t>(e.key);
  if (e.kind == Kind::KeyDown) {
    // The held bit tells a repeat from a first press, so it must be tested before it is set.
    if (!keysHeld_.test(bit)) keysDown_.push_back(e.key);
    keysHeld_.set(bit);
  } else {
    // keysDown_ is left alone, so a key tapped within one frame still shows as gone down though no
    // longer held.
    keysHeld_.reset(bit);
  }
}

}  // namespace platform
