// The engine service that turns the pointer into UI events at the UI events stage. The top-most
// raycast target under the pointer (over every canvas, the highest sorting order first) decides:
//   press    - pointer-down goes to the nearest object at or above it that handles it;
//   release  - pointer-up goes to the object that took the press; a click follows when the release
//              is over that same object (its nearest click handler);
//   drag     - once the pointer has moved the drag threshold from the press, begin-drag, drag
//              (with the movement since the last drag event; the first carries the whole movement
//              from the press) and end-drag go to the nearest drag handler at or above the pressed
//              target; a drag taken by another object than the pressed one cancels the click;
//   hover    - enter and exit for the objects under the pointer and above it;
//   select   - a press selects the nearest select handler; the selected object hears update-selected
//              each frame;
//   wheel    - the wheel's notches go to the nearest scroll handler at or above the object under
//              the pointer;
//   keys     - each key that went down is offered to the key handlers, the one added last first,
//              until one uses it; a key none uses moves or presses the key focus (KeyFocus.h).
// A handler that throws is logged; the others still run.
#pragma once
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/KeyFocus.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class Graphic;

class EventSystem : public EngineService {
 public:
  static constexpr int kStageOrder = 0;
  static constexpr float kDefaultDragThreshold = 10;

  explicit EventSystem(Engine& engine);

  static EventSystem& Current();

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The top-most raycast target under a screen point, over all canvases.
  Graphic* Raycast(Vector2 screen) const;
  SceneObject* CurrentSelected() const { return selected_.Get(); }
  void SetSelected(SceneObject* object);
  const PointerEventData& Pointer() const { return data_; }
  KeyFocus& Focus() { return focus_; }
  // `handler` (a component that is an IKeyHandler) hears keys while it is active and enabled,
  // before every handler added earlier; adding it again moves it to the front.
  void AddKeyHandler(Component& handler);
  void RemoveKeyHandler(Component& handler);

  void Process();

 private:
  void Hover(SceneObject* hit);
  void Press(SceneObject* hit);
  void Drag();
  void Release(SceneObject* hit);
  void Scroll(SceneObject* hit, int steps);
  void OfferKey(Key key);

  PointerEventData data_;
  std::vector<Ref<SceneObject>> hovered_;
  Ref<SceneObject> selected_;
  KeyFocus focus_{*this};
  std::vector<Ref<Component>> keyHandlers_;  // the front hears first
  Vector2 lastPosition_{};
  Vector2 lastDragPosition_{};
  bool pressed_ = false;
  float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace platform
