// What the event system tells UI components about the pointer, and the handler interfaces a
// component implements to hear it. Positions are screen pixels from the bottom-left.
#pragma once
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

namespace platform {

class SceneObject;

struct PointerEventData {
  Vector2 position;       // now
  Vector2 pressPosition;  // where the pointer went down
  Vector2 delta;          // movement since the last drag event (for drags) or the last frame
  Ref<SceneObject> pointerEnter;    // the object under the pointer
  Ref<SceneObject> pointerPress;    // the object that took the press
  Ref<SceneObject> pointerDrag;     // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
};

struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct ISelectHandler { virtual ~ISelectHandler() = default; virtual void OnSelect(PointerEventData& e) = 0; };
struct IDeselectHandler { virtual ~IDeselectHandler() = default; virtual void OnDeselect(PointerEventData& e) = 0; };
struct IUpdateSelectedHandler { virtual ~IUpdateSelectedHandler() = default; virtual void OnUpdateSelected(PointerEventData& e) = 0; };

}  // namespace platform
