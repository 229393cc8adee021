// Where a UI element is on the screen, found by its scene path
// ("UIRoot/Canvas/Normal/LevelPanel/LevelWeaponView/Item2"): the bot and the tests aim the
// pointer with it. Screen points are pixels from the bottom-left corner.
#pragma once
#include <optional>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class UiLocator {
 public:
  // The element's rectangle; nullptr when the path names no object with a rectangle.
  static RectTransform* Find(const std::string& path);
  // The centre of the rectangle on the screen, with the canvases laid out first (a tree made
  // in this frame has not been laid out yet).
  static Vector2 ScreenPointOf(const RectTransform& rect);
  // Empty when the path names no UI element.
  static std::optional<Vector2> ScreenPointOf(const std::string& path);
};

}  // namespace platform
