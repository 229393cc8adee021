// A finger for suites and bots: press, release, tap, hold and drag at a screen point or on a UI
// element found by its path ("UIRoot/Canvas/Normal/LevelPanel/LevelWeaponView/Item2"), through
// the scripted pointer, the input service and the real event system, one frame per step.
#pragma once
#include <string>

#include "platform/input/ScriptedPointer.h"
#include "platform/math/Vector2.h"
#include "tests/support/World.h"

namespace testsupport {

class UiPointer {
 public:
  explicit UiPointer(World& world) : world_(world), finger_(world.GetEngine()) {}

  // The screen point at the centre of the element's rectangle (platform::UiLocator); fails the
  // test (and answers the origin) when the path names no UI element.
  static platform::Vector2 ScreenPointOf(const std::string& path);
  static bool Exists(const std::string& path);

  // Each of these pushes the move and runs one frame.
  void Press(platform::Vector2 at);
  void MoveTo(platform::Vector2 to);
  void Release(platform::Vector2 at);
  void Release();

  // Down, one frame, up, one frame.
  void Tap(platform::Vector2 at);
  void TapOn(const std::string& path) { Tap(ScreenPointOf(path)); }
  // Down, held for `seconds`, up.
  void Hold(platform::Vector2 at, float seconds);
  void HoldOn(const std::string& path, float seconds) { Hold(ScreenPointOf(path), seconds); }
  // Down at `from`, moved to `to` in `steps` even steps of one frame each, then up.
  void Drag(platform::Vector2 from, platform::Vector2 to, int steps = 10);
  void DragOn(const std::string& path, platform::Vector2 delta, int steps = 10);

 private:
  World& world_;
  platform::ScriptedPointer finger_;
  platform::Vector2 at_{};
};

}  // namespace testsupport
