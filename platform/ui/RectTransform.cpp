// Rectangle layout: anchors on the parent's rectangle give the reference point and the stretched
// size; the anchored position and the size delta place the rectangle from there.
#include "platform/ui/RectTransform.h"
#include "platform/assets/FieldReader.h"

namespace platform {

namespace {
float& AxisValue(Vector2& v, RectTransform::Axis axis) { return axis == RectTransform::Axis::Horizontal ? v.x : v.y; }
}  // namespace

Rect RectTransform::ParentRect() const {
  auto* parent = dynamic_cast<RectTransform*>(Parent());
  return parent ? parent->GetRect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parent) const {
  // With anchors 0 and 1 across a parent 400 wide and a size delta of -20, the width is 380; a
  // pivot of 0.5 then puts the left edge at -190.
  Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parent.Size()) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReferencePoint(const Rect& parent) const {
  Vector2 min = parent.Min() + Vector2::Scale(anchorMin_, parent.Size());
  Vector2 max = parent.Min() + Vector2::Scale(anchorMax_, parent.Size());
  // The pivot picks the point between the two anchors; when they coincide it has no effect. In a
  // parent 400 wide with its pivot in the middle, anchors 0 and 1 and a pivot of 0.25 give x =
  // -100.
  return min + Vector2::Scale(max - min, pivot_);
}

void RectTransform::Relayout() {
  Rect parent = ParentRect();
  Rect rect = RectIn(parent);
  Vector2 p = AnchorReferencePoint(parent) + anchoredPosition_;
  Vector3 local = LocalPosition();
  if (local.x != p.x || local.y != p.y) {
    // Keeps OnTransformChanged from working the anchored position out again from our own write.
    placing_ = true;
    SetLocalPosition({p.x, p.y, local.z});
    placing_ = false;
  }
  // Children depend on this rect, not on where it lies, so a mere move ends here.
  if (rect == rect_) return;
  // Stored before the children are placed, because they read it through ParentRect.
  rect_ = rect;
  PlaceChildren();
}

void RectTransform::PlaceChildren() {
  for (size_t i = 0; i < ChildCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->Relayout();
}

void RectTransform::OnTransformChanged() {
  if (placing_) return;
  Vector3 local = LocalPosition();
  // The reverse of Relayout: a local position set from outside becomes the anchored position, so
  // the next Relayout keeps it. Local x -70 with the reference at -100 gives 30.
  anchoredPosition_ = Vector2{local.x, local.y} - AnchorReferencePoint(ParentRect());
}

void RectTransform::OnParentChanged() { Relayout(); }

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMin_ = v;
  Relayout();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMax_ = v;
  Relayout();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  // One Relayout after both anchors, so children are never placed for a half-changed rectangle.
  Relayout();
}
void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  // The anchored position stays, so the rectangle shifts around it: at width 100, going from pivot
  // 0.5 to 0 turns -50..50 into 0..100.
  Relayout();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  Relayout();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  Relayout();
}

Vector3 RectTransform::AnchoredPosition3D() const {
  return {anchoredPosition_.x, anchoredPosition_.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  anchoredPosition_ = {v.x, v.y};
  Vector3 local = LocalPosition();
  // Without the guard, writing the depth with the old x and y would overwrite the anchored
  // position just set.
  placing_ = true;
  SetLocalPosition({local.x, local.y, v.z});
  placing_ = false;
  Relayout();
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - OffsetMin();
  sizeDelta_ -= offset;
  // Keeps the upper-right corner still. With pivot 0.5, moving the left edge by 10 takes 10 off
  // the width and shifts the pivot by 5.
  anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
  Relayout();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - OffsetMax();
  sizeDelta_ += offset;
  // The mirror case: the pivot takes its share of the growth, so the lower-left corner stays.
  anchoredPosition_ += Vector2::Scale(offset, pivot_);
  Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 span = Vector2::Scale(anchorMax_ - anchorMin_, ParentRect().Size());
  // If the anchors span 200 and 250 is asked for, the delta becomes 50. With stretched anchors the
  // size still follows later changes of the parent.
  AxisValue(sizeDelta_, axis) = size - AxisValue(span, axis);
  Relayout();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect& r = rect_;
  return {TransformPoint({r.XMin(), r.YMin(), 0}), TransformPoint({r.XMin(), r.YMax(), 0}),
          TransformPoint({r.XMax(), r.YMax(), 0}), TransformPoint({r.XMax(), r.YMin(), 0})};
}

void RectTransform::ReadFields(const FieldReader& f) {
  f.Read("anchorMin", anchorMin_);
  f.Read("anchorMax", anchorMax_);
  f.Read("pivot", pivot_);
  f.Read("anchoredPosition", anchoredPosition_);
  f.Read("sizeDelta", sizeDelta_);
  // The fields are written directly and laid out once, when all are in.
  Relayout();
}

}  // namespace platform
