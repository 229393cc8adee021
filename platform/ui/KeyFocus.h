// Which control the keys drive. Tab steps through the controls a player can reach on the screen
// in reading order (the top row first, each row left to right), an arrow moves to the nearest one
// that way (within 45° of it), and Space or Enter presses it. A control is reachable while it is
// interactable and is what the pointer would hit at its centre, so a panel laid over others keeps
// the keys to itself. The focused control wears the focus frame while the keys drive it; a press
// of the pointer takes the frame away (the focus stays, and Enter still presses it).
#pragma once
#include <vector>

#include "platform/input/Key.h"
#include "platform/math/Vector2.h"
#include "platform/ui/FocusFrame.h"

namespace platform {

class EventSystem;
class Selectable;

class KeyFocus {
 public:
  explicit KeyFocus(const EventSystem& events) : events_(events) {}

  Selectable* Focused() const { return focused_.Get(); }
  // Focuses `control` without the frame: what Space or Enter presses before any other key moved
  // the focus (a panel names its main button so).
  void Set(Selectable* control);
  bool Shown() const { return frame_.Around() != nullptr; }
  // Tab, the arrows, Space and Enter; answers whether the key was used.
  bool Navigate(Key key);
  void PointerPressed() { frame_.Remove(); }
  // The reachable controls in reading order.
  std::vector<Selectable*> Reachable() const;

 private:
  bool IsReachable(Selectable& control) const;
  void Move(Selectable* to);
  Selectable* Toward(Vector2 direction, const std::vector<Selectable*>& controls) const;

  const EventSystem& events_;
  Ref<Selectable> focused_;
  FocusFrame frame_;
};

}  // namespace platform
