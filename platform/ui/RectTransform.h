// The transform of every UI element: a rectangle placed by anchors on its parent's rectangle, a
// pivot, an anchored position and a size delta. The rectangle drives the plain transform's local
// position. Each rectangle keeps its own rect; a change re-places it at once, and its children
// only when its rect changed (a new size or pivot): a rectangle that merely moves leaves them be.
#pragma once
#include <array>

#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

class FieldReader;

class RectTransform : public Transform {
 public:
  void ReadFields(const FieldReader& fields);
  enum class Axis { Horizontal, Vertical };

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  // The pivot's offset from the anchor reference point, in the parent's units.
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 v);
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);
  // The size minus the span of the anchors.
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
  void SetOffsetMin(Vector2 v);
  Vector2 OffsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_); }
  void SetOffsetMax(Vector2 v);
  // Keeps the anchors and sets the size along one axis.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space: its lower-left corner relative to the pivot, and its size.
  Rect GetRect() const { return rect_; }
  Vector2 Size() const { return rect_.Size(); }
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;

  // Works the rect and the plain local position out from the parent's rect, and re-places the
  // children when the rect changed.
  void Relayout();

 protected:
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }
  void OnTransformChanged() override;
  void OnParentChanged() override;

 private:
  // The parent's rectangle, or an empty one at its origin when the parent has none.
  Rect ParentRect() const;
  Rect RectIn(const Rect& parent) const;
  Vector2 AnchorReferencePoint(const Rect& parent) const;
  void PlaceChildren();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  Rect rect_ = RectIn({});
  bool placing_ = false;  // our own local-position writes are not read back as moves
};

}  // namespace platform
