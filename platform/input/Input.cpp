// Raw pointer events folded into per-frame state.
#include "platform/input/Input.h"

namespace platform {

Input::Input(Engine& engine) { engine.AddStage(FrameStage::Input, kStageOrder, [this] { Poll(); }); }

Input& Input::Get() { return Engine::Current().Service<Input>(); }

bool Input::PointerDown() { return Get().down_; }
bool Input::PointerHeld() { return Get().held_; }
bool Input::PointerUp() { return Get().up_; }
Vector2 Input::PointerPosition() { return Get().position_; }
int Input::TouchCount() { return Get().touches_; }

void Input::PushPress(Vector2 p) { pending_.push_back({Kind::Press, p, 0}); }
void Input::PushMove(Vector2 p) { pending_.push_back({Kind::Move, p, 0}); }
void Input::PushRelease(Vector2 p) { pending_.push_back({Kind::Release, p, 0}); }
void Input::PushTouchCount(int count) { pending_.push_back({Kind::Touches, {}, count}); }

void Input::Poll() {
  down_ = up_ = false;
  for (const Event& e : pending_) {
    switch (e.kind) {
      case Kind::Press:
        down_ = !held_ || down_;
        held_ = true;
        position_ = e.position;
        break;
      case Kind::Move:
        position_ = e.position;
        break;
      case Kind::Release:
        up_ = held_ || up_;
        held_ = false;
        position_ = e.position;
        break;
      case Kind::Touches:
        touches_ = e.count;
        touchCountFromSource_ = true;
        break;
    }
  }
  pending_.clear();
  if (!touchCountFromSource_) touches_ = held_ ? 1 : 0;
  // Taken out first: a reader may push a note for the next frame.
  std::vector<std::string> notes = std::move(pendingNotes_);
  pendingNotes_.clear();
  if (noteReader_)
    for (const std::string& note : notes) noteReader_(note);
}

}  // namespace platform
