// One queued move per frame.
#include "game/autoplay/Finger.h"

// Queues finger gestures and plays them out one move per frame, so a Slide of 4 steps takes five
// frames, its press included.
void Finger::Slide(platform::Vector2 from, platform::Vector2 to, int steps) {
  Press(from);
  for (int i = 1; i <= steps; ++i)
    MoveTo(platform::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
}

void Finger::Frame() {
  if (queue_.empty()) return;
  Move move = queue_.front();
  queue_.pop_front();
  switch (move.kind) {
    case Kind::Press:
      pointer_.Press(move.at);
      at_ = move.at;
      down_ = true;
      break;
    case Kind::Move:
      pointer_.Move(move.at);
      at_ = move.at;
      break;
    case Kind::Hold: break;
    case Kind::Release:
      // A queued release carries no point, so the finger lifts at the last pressed or moved
      // position.
      pointer_.Release(at_);
      down_ = false;
      break;
  }
}
