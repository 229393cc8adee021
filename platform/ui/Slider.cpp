// Slider value, its fill and handle anchors, and pointer input.
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/assets/FieldReader.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/CanvasSpace.h"

namespace platform {

namespace {
// Turns a value in a range into anchors for the fill and handle, and a pointer position back into
// a value. Each change of value goes through Clean before it is stored, and UpdateVisuals then
// draws it from NormalizedValue. Pointer input runs the other way: SetFromPointer finds the share
// of the travel and hands it to SetNormalizedValue, so listeners hear it as they would a call to
// SetValue.
bool Reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
bool Vertical(Slider::Direction d) {
  return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::OnCreate() {
  Selectable::OnCreate();
  UpdateVisuals();
}

// The bounds are put in order first, so a range whose min lies above its max still clamps.
float Slider::Clean(float v) const {
  v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  float clean = Clean(v);
  // Compared after cleaning: with whole numbers, setting 3.2 on a slider at 3 tells listeners
  // nothing.
  bool changed = clean != value_;
  SetValueWithoutNotify(clean);
  if (changed) onValueChanged_.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  UpdateVisuals();
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  // Setting the value again pulls it into the new range: 8 in 0..10 becomes 5 under 0..5, and
  // listeners hear it.
  SetValue(value_);
}

float Slider::NormalizedValue() const { return min_ == max_ ? 0 : Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(min_, max_, t)); }

void Slider::UpdateVisuals() {
  float t = NormalizedValue();
  int axis = Vertical(direction_) ? 1 : 0;
  auto along = [&](Vector2 v, float value) {
    (axis ? v.y : v.x) = value;
    return v;
  };
  // At a quarter, LeftToRight anchors the fill from (0, 0) to (0.25, 1), and RightToLeft from
  // (0.75, 0) to (1, 1).
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 min{0, 0}, max{1, 1};
    if (Reversed(direction_))
      min = along(min, 1 - t);
    else
      max = along(max, t);
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    float at = Reversed(direction_) ? 1 - t : t;
    // Both anchors share one position along the axis, so the handle follows a point while spanning
    // the area's full width across it.
    handle->SetAnchors(along({0, 0}, at), along({1, 1}, at));
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  // The fill's parent (the fill area) spans the slider's travel; without one the slider itself.
  const RectTransform* area = nullptr;
  if (RectTransform* fill = fillRect_.Get()) area = dynamic_cast<RectTransform*>(fill->Parent());
  if (!area) area = dynamic_cast<RectTransform*>(&GetTransform());
  Vector2 local;
  if (!area || !CanvasSpace::ScreenToLocalPoint(*area, screen, local)) return;
  Rect r = area->GetRect();
  float t = Vertical(direction_) ? Mathf::InverseLerp(r.YMin(), r.YMax(), local.y)
                                 : Mathf::InverseLerp(r.XMin(), r.XMax(), local.x);
  // Mirrors the flip in UpdateVisuals; without it a reversed slider would run away from the
  // pointer.
  SetNormalizedValue(Reversed(direction_) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::ReadFields(const FieldReader& f) {
  Selectable::ReadFields(f);
  f.Read("minValue", min_);
  f.Read("maxValue", max_);
  f.Read("wholeNumbers", wholeNumbers_);
  f.ReadNamed("direction", direction_,
              {{"LeftToRight", Direction::LeftToRight},
               {"RightToLeft", Direction::RightToLeft},
               {"BottomToTop", Direction::BottomToTop},
               {"TopToBottom", Direction::TopToBottom}});
  RectTransform* fill = nullptr;
  if (f.Read("fillRect", fill)) fillRect_ = fill;
  RectTransform* handle = nullptr;
  if (f.Read("handleRect", handle)) handleRect_ = handle;
  float value = value_;
  f.Read("value", value);
  // Cleaned only once the range and rounding are read: a 7 meant for 0..10 would otherwise be cut
  // to 1 by the default range. Listeners are not called.
  value_ = Clean(value);
}

}  // namespace platform
