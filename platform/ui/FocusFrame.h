// The frame that shows which element the keys drive: four bright bars just outside the element's
// rectangle, made as a child of it (so it follows the element's moves and scale) that the
// pointer passes through.
#pragma once
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace platform {

class SceneObject;

class FocusFrame {
 public:
  static constexpr const char* kName = "KeyFocusFrame";
  static constexpr float kThickness = 6;  // design units
  static constexpr float kMargin = 10;    // beyond the element's edges
  static Color Colour() { return Color::FromBytes(255, 214, 64); }

  // Moves the frame to `element` (nullptr: takes it away).
  void Put(SceneObject* element);
  void Remove();
  SceneObject* Around() const { return around_.Get(); }

 private:
  Ref<SceneObject> frame_;
  Ref<SceneObject> around_;
};

}  // namespace platform
