// What the event system tells UI components about the pointer and the keys, and the handler
// interfaces a component implements to hear them. Positions are screen pixels from the bottom-left.
#pragma once
#include "platform/core/Object.h"
#include "platform/input/Key.h"
#include "platform/math/Vector2.h"

namespace platform {

class SceneObject;

struct PointerEventData {
  Vector2 position;               // now
  Vector2 pressPosition;          // where the pointer went down
  Vector2 delta;                  // movement since the last drag event (for drags) or the last frame
  Ref<SceneObject> pointerEnter;  // the object under the pointer
  Ref<SceneObject> pointerPress;  // the object that took the press
  Ref<SceneObject> pointerDrag;   // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  int scrollSteps = 0;  // wheel notches this frame, positive scrolling up
};

struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(PointerEventData& e) = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(PointerEventData& e) = 0;
};
struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& e) = 0;
};
// Space or Enter on the control the keys have in focus.
struct ISubmitHandler {
  virtual ~ISubmitHandler() = default;
  virtual void OnSubmit() = 0;
};
// A key that went down, offered to the registered key handlers (EventSystem::AddKeyHandler);
// answers whether it used the key.
struct IKeyHandler {
  virtual ~IKeyHandler() = default;
  virtual bool OnKey(Key key) = 0;
};
struct IUpdateSelectedHandler {
  virtual ~IUpdateSelectedHandler() = default;
  virtual void OnUpdateSelected(PointerEventData& e) = 0;
};

}  // namespace platform
