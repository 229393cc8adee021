// Focus moves, reachability and presses by key.
#include "platform/ui/KeyFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {
// Controls whose centres lie closer than this in height read as one row.
constexpr float kRowPixels = 24;

// Null when the control sits on a plain transform. CentreOf follows this pointer unchecked, so a
// control has to pass IsReachable, or come from Reachable, before its centre is asked for.
RectTransform* RectOf(Selectable& control) {
  return dynamic_cast<RectTransform*>(&control.GetSceneObject().GetTransform());
}

Vector2 CentreOf(Selectable& control) {
  const RectTransform& rect = *RectOf(control);
  return CanvasSpace::LocalToScreenPoint(rect, rect.GetRect().Center());
}

// Starts at the object itself, so the nearest control wins: a graphic inside a button that lies
// inside a larger control counts for the button.
Selectable* ControlAtOrAbove(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->Parent())
    if (auto* control = o->GetComponent<Selectable>()) return control;
  return nullptr;
}

bool IsWithin(SceneObject* object, const SceneObject& root) {
  for (SceneObject* o = object; o; o = o->Parent())
    if (o == &root) return true;
  return false;
}

// Unit vectors with y upward, as in screen points. The zero vector marks a key that is no arrow,
// which Navigate tests for.
Vector2 DirectionOf(Key key) {
  switch (key) {
    case Key::Left: return {-1, 0};
    case Key::Right: return {1, 0};
    case Key::Up: return {0, 1};
    case Key::Down: return {0, -1};
    default: return {0, 0};
  }
}
}  // namespace

void KeyFocus::Set(Selectable* control) {
  // Naming the control that already has the focus leaves its frame on; only a real change takes it
  // off.
  if (control != focused_.Get()) frame_.Remove();
  focused_ = control;
}

bool KeyFocus::IsReachable(Selectable& control) const {
  // The rectangle check has to come before CentreOf on the next line, which dereferences it.
  if (!control.IsInteractable() || !RectOf(control)) return false;
  Graphic* hit = events_.Raycast(CentreOf(control));
  // The hit may be a child of the control, such as its label, so the test climbs from the hit
  // graphic instead of comparing objects.
  return hit && IsWithin(&hit->GetSceneObject(), control.GetSceneObject());
}

std::vector<Selectable*> KeyFocus::Reachable() const {
  CanvasSystem& canvases = Engine::Current().Service<CanvasSystem>();
  // Laid out first, so the centres and the raycasts below work on current rectangles.
  canvases.LayoutAll();
  std::vector<std::pair<Selectable*, Vector2>> found;
  for (Canvas* canvas : canvases.Canvases())
    for (const CanvasElement& element : canvas->Elements().Elements()) {
      Graphic* graphic = element.graphic.Get();
      Selectable* control = graphic ? ControlAtOrAbove(&graphic->GetSceneObject()) : nullptr;
      // A control with several graphics below it turns up once per graphic but is listed once.
      if (!control || std::any_of(found.begin(), found.end(), [&](auto& f) { return f.first == control; })) continue;
      if (IsReachable(*control)) found.emplace_back(control, CentreOf(*control));
    }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    // Screen y grows upward, so the larger y is the higher one and comes first.
    if (std::fabs(a.second.y - b.second.y) >= kRowPixels) return a.second.y > b.second.y;
    return a.second.x < b.second.x;
  });
  std::vector<Selectable*> controls;
  for (auto& [control, centre] : found) controls.push_back(control);
  return controls;
}

// The nearest control whose centre lies that way, sideways distance counted double.
Selectable* KeyFocus::Toward(Vector2 direction, const std::vector<Selectable*>& controls) const {
  // The focus must be set and have a rectangle. Navigate calls this only after finding the focused
  // control in the reachable list.
  Selectable* from = focused_.Get();
  Vector2 origin = CentreOf(*from);
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* control : controls) {
    if (control == from) continue;
    Vector2 d = CentreOf(*control) - origin;
    float along = d.x * direction.x + d.y * direction.y;
    // The direction has length 1, so these are true distances along and across it. For Right, a
    // control at (100, 40) scores 100 + 2 * 40 = 180 and loses to one at (150, 0), which scores
    // 150.
    float aside = std::fabs(d.x * direction.y - d.y * direction.x);
    if (along <= 1 || aside > along) continue;  // only within 45° of the arrow
    if (float score = along + 2 * aside; score < bestScore) {
      bestScore = score;
      best = control;
    }
  }
  return best;
}

void KeyFocus::Move(Selectable* to) {
  focused_ = to;
  frame_.Put(to ? &to->GetSceneObject() : nullptr);
}

bool KeyFocus::Navigate(Key key) {
  bool press = key == Key::Space || key == Key::Enter;
  bool tab = key == Key::Tab;
  Vector2 direction = DirectionOf(key);
  // Leaves before Reachable, so unrelated keys cost no layout or raycasts.
  if (!press && !tab && direction.x == 0 && direction.y == 0) return false;
  std::vector<Selectable*> controls = Reachable();
  Selectable* focused = focused_.Get();
  bool focusedReachable = focused && std::find(controls.begin(), controls.end(), focused) != controls.end();
  if (controls.empty()) return false;
  // A press waits for a focused control that is only out of reach for a moment (fading in).
  if (!focusedReachable) {
    // Tab or an arrow starts over at the first control when the focus is lost or out of reach. A
    // press with nothing in focus only gives the first control the focus; it takes a second press
    // to submit.
    if (!press || !focused) Move(controls.front());
    return true;
  }
  if (press) {
    for (auto* handler : focused->GetSceneObject().GetComponents<Component>())
      if (auto* submit = dynamic_cast<ISubmitHandler*>(handler)) submit->OnSubmit();
    return true;
  }
  if (tab) {
    // The focused control is known to be in the list, so stepping past it is valid; after the last
    // control Tab wraps to the first.
    auto at = std::find(controls.begin(), controls.end(), focused);
    Move(++at == controls.end() ? controls.front() : *at);
    return true;
  }
  Selectable* next = Toward(direction, controls);
  // With nothing that way the focus stays, but Move still puts the frame around it, so an arrow
  // brings back a frame the pointer took away.
  Move(next ? next : focused);
  return true;
}

}  // namespace platform
