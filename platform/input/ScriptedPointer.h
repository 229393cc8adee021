// A finger for tests and bots: presses, moves and releases at screen points, one step per
// frame, through the same input service the window feeds.
#pragma once
#include "platform/input/Input.h"

namespace platform {

class ScriptedPointer {
 public:
  explicit ScriptedPointer(Engine& engine) : input_(engine.Service<Input>()) {}

  void Press(Vector2 p) { input_.PushPress(p); }
  void Move(Vector2 p) { input_.PushMove(p); }
  void Release(Vector2 p) { input_.PushRelease(p); }
  void Release() { input_.PushRelease(input_.Position()); }

 private:
  Input& input_;
};

}  // namespace platform
