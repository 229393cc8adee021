// The bot's finger: pointer moves queued as a player's finger makes them, one per frame, pushed
// through the scripted pointer into the real input and event system.
#pragma once
#include <deque>

#include "platform/core/Engine.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/math/Vector2.h"

class Finger {
 public:
  explicit Finger(platform::Engine& engine) : pointer_(engine) {}

  // True while moves wait to be made; a free finger takes new gestures.
  bool Busy() const { return !queue_.empty(); }
  bool Down() const { return down_; }
  platform::Vector2 Position() const { return at_; }

  void Press(platform::Vector2 at) { queue_.push_back({Kind::Press, at}); }
  void MoveTo(platform::Vector2 to) { queue_.push_back({Kind::Move, to}); }
  // Keeps the finger where it is for one frame.
  void Hold() { queue_.push_back({Kind::Hold, {}}); }
  void Release() { queue_.push_back({Kind::Release, {}}); }
  void Tap(platform::Vector2 at) {
    Press(at);
    Release();
  }
  // Down at `from`, then in `steps` even moves to `to`; the finger stays down.
  void Slide(platform::Vector2 from, platform::Vector2 to, int steps);
  void Cancel() { queue_.clear(); }

  // Makes this frame's move, if there is one; call once before each frame.
  void Frame();

 private:
  enum class Kind { Press, Move, Hold, Release };
  struct Move {
    Kind kind;
    platform::Vector2 at;
  };

  platform::ScriptedPointer pointer_;
  std::deque<Move> queue_;
  platform::Vector2 at_{};
  bool down_ = false;
};
