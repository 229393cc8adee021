// Pointer, wheel and key processing: hover, press, drag, release, selection, scroll and keys,
// delivered to handler components.
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

// The enabled handlers of kind H on one object, as handles: a handler may destroy the others.
template <class H>
std::vector<std::pair<Ref<Component>, H*>> HandlersOn(SceneObject& object) {
  // The list is complete before any handler is called, so handlers that add or remove components
  // do not disturb the loop in Execute.
  std::vector<std::pair<Ref<Component>, H*>> out;
  for (Component* c : object.GetComponents<Component>())
    if (auto* h = dynamic_cast<H*>(c); h && c->IsActiveAndEnabled()) out.emplace_back(c, h);
  return out;
}

// Climbs from the object towards the root and stops at the nearest one with an enabled handler of
// this kind. A null object gives null.
template <class H>
SceneObject* HandlerInHierarchy(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->Parent())
    if (!HandlersOn<H>(*o).empty()) return o;
  return nullptr;
}

// Calls each handler of kind H on this one object, without climbing. The handle is tested just
// before each call because an earlier handler may have destroyed the component, and an exception
// is logged so that the remaining handlers still run.
template <class H, class F>
void Execute(SceneObject* object, F&& call) {
  if (!object) return;
  for (auto& [ref, handler] : HandlersOn<H>(*object)) {
    if (!ref) continue;
    try {
      call(*handler);
    } catch (const std::exception& e) {
      Log::Exception(e, "UI event handler");
    }
  }
}

// Returns the object that was found to handle the event, or null, so the caller can remember who
// took it.
template <class H, class F>
SceneObject* ExecuteHierarchy(SceneObject* object, F&& call) {
  SceneObject* target = HandlerInHierarchy<H>(object);
  Execute<H>(target, std::forward<F>(call));
  return target;
}

bool Contains(const std::vector<Ref<SceneObject>>& list, SceneObject* o) {
  return std::any_of(list.begin(), list.end(), [o](const Ref<SceneObject>& r) { return r.Get() == o; });
}

}  // namespace

EventSystem::EventSystem(Engine& engine) {
  engine.Service<CanvasSystem>();  // lays the canvases out first, at an earlier order of the stage
  engine.Service<Input>();
  engine.AddStage(FrameStage::UIEvents, kStageOrder, [this] { Process(); });
}

EventSystem& EventSystem::Current() { return Engine::Current().Service<EventSystem>(); }

// Canvases come lowest sorting order first, so they are searched from the back to let the top one
// win. The test uses the element lists from the latest build, so layout has to run before it.
Graphic* EventSystem::Raycast(Vector2 screen) const {
  std::vector<Canvas*> canvases = Engine::Current().Service<CanvasSystem>().Canvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (Graphic* g = (*it)->Elements().Raycast(screen)) return g;
  return nullptr;
}

// During OnDeselect the old object is still the selected one; during OnSelect the new one already
// is. Passing null just clears the selection.
void EventSystem::SetSelected(SceneObject* object) {
  if (selected_.Get() == object) return;
  Execute<IDeselectHandler>(selected_.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data_); });
  selected_ = object;
  Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data_); });
}

// Hover comes first, so an object is entered before it is pressed. Press, drag and release are
// checked in that order within one frame, so a tap that goes down and up between two frames still
// makes a click. The last position is stored at the end, after everything has used the movement.
void EventSystem::Process() {
  Input& input = Input::Get();
  data_.position = input.Position();
  data_.delta = data_.position - lastPosition_;
  Graphic* graphic = Raycast(data_.position);
  SceneObject* hit = graphic ? &graphic->GetSceneObject() : nullptr;
  Hover(hit);
  if (input.Down()) Press(hit);
  if (pressed_) Drag();
  if (input.Up()) Release(hit);
  if (input.WheelSteps() != 0) Scroll(hit, input.WheelSteps());
  for (Key key : Input::KeysDown()) OfferKey(key);
  Execute<IUpdateSelectedHandler>(selected_.Get(), [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data_); });
  lastPosition_ = data_.position;
}

// Compares the chain from the hit object up to its root with the previous chain. Moving from one
// child of a panel to another exits the first child and enters the second, while the panel, being
// in both chains, hears nothing.
void EventSystem::Hover(SceneObject* hit) {
  data_.pointerEnter = hit;
  std::vector<Ref<SceneObject>> now;
  for (SceneObject* o = hit; o; o = o->Parent()) now.emplace_back(o);
  for (auto& old : hovered_)
    if (SceneObject* o = old.Get(); o && !Contains(now, o))
      Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
  // The chain is stored innermost first, so walking it backwards enters parents before their
  // children; exits above run from the inside out.
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (SceneObject* o = it->Get(); o && !Contains(hovered_, o))
      Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
  hovered_ = std::move(now);
}

void EventSystem::Press(SceneObject* hit) {
  pressed_ = true;
  focus_.PointerPressed();
  data_.pressPosition = data_.position;
  data_.delta = {};
  data_.dragging = false;
  data_.eligibleForClick = true;
  // A press where nothing can be selected passes null, which clears the selection.
  SetSelected(HandlerInHierarchy<ISelectHandler>(hit));
  SceneObject* press =
      ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
  // A control that handles clicks but not pointer-down is still remembered as pressed; without
  // this, Release would have nothing to click.
  if (!press) press = HandlerInHierarchy<IPointerClickHandler>(hit);
  data_.pointerPress = press;
  SceneObject* drag = HandlerInHierarchy<IDragHandler>(hit);
  data_.pointerDrag = drag;
  Execute<IInitializePotentialDragHandler>(
      drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data_); });
  // Drag movement is measured from here, and this point stays put until the threshold is passed,
  // so the first OnDrag carries the whole distance since the press.
  lastDragPosition_ = data_.position;
}

void EventSystem::Drag() {
  SceneObject* drag = data_.pointerDrag.Get();
  if (!drag) return;
  if (!data_.dragging) {
    // Straight-line distance from the press point: with a threshold of 10, moving 6 across and 8
    // up is exactly 10 and starts the drag.
    if ((data_.position - data_.pressPosition).Magnitude() < dragThreshold_) return;
    data_.dragging = true;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    // When another object takes the drag, as a scrolling list does from a button inside it, the
    // pressed one gets its pointer-up now and loses its click. An object that is both pressed and
    // dragged keeps its click.
    if (SceneObject* press = data_.pointerPress.Get(); press && press != drag) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
      data_.eligibleForClick = false;
      data_.pointerPress = nullptr;
    }
  }
  if (data_.position == lastDragPosition_) return;
  data_.delta = data_.position - lastDragPosition_;
  lastDragPosition_ = data_.position;
  // The handle is read again because OnBeginDrag may have destroyed the object.
  Execute<IDragHandler>(data_.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Release(SceneObject* hit) {
  if (!pressed_) return;
  pressed_ = false;
  SceneObject* press = data_.pointerPress.Get();
  Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
  // A click needs the release to lead to the same object as the press. Going down on one button
  // and up on another clicks neither.
  if (press && data_.eligibleForClick && press == HandlerInHierarchy<IPointerClickHandler>(hit))
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
  if (data_.dragging)
    Execute<IEndDragHandler>(data_.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
  data_.pointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.dragging = false;
  data_.eligibleForClick = false;
}

void EventSystem::Scroll(SceneObject* hit, int steps) {
  data_.scrollSteps = steps;
  ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data_); });
  // The step count holds only while the scroll handlers run; other events see 0.
  data_.scrollSteps = 0;
}

void EventSystem::AddKeyHandler(Component& handler) {
  DR_CHECK(dynamic_cast<IKeyHandler*>(&handler), "a key handler must be an IKeyHandler");
  // Removing first keeps each handler listed once, and adding one again moves it to the front,
  // where it is offered keys before the older ones.
  RemoveKeyHandler(handler);
  keyHandlers_.insert(keyHandlers_.begin(), Ref<Component>(&handler));
}

void EventSystem::RemoveKeyHandler(Component& handler) {
  std::erase_if(keyHandlers_, [&](const Ref<Component>& r) { return !r || r.Get() == &handler; });
}

// Offers the key to the handlers, newest first, until one reports it used; only a key nobody used
// moves the focus. A handler that throws counts as not having used it, so the key passes on to the
// next.
void EventSystem::OfferKey(Key key) {
  std::vector<Ref<Component>> handlers = keyHandlers_;  // a handler may add or remove others
  for (const Ref<Component>& ref : handlers) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    bool used = false;
    try {
      used = dynamic_cast<IKeyHandler*>(c)->OnKey(key);
    } catch (const std::exception& e) {
      Log::Exception(e, "UI key handler");
    }
    if (used) return;
  }
  try {
    focus_.Navigate(key);
  } catch (const std::exception& e) {
    Log::Exception(e, "UI key focus");
  }
}

}  // namespace platform
