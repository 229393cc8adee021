// The focus frame's bars.
#include "platform/ui/FocusFrame.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// size and at go to AddBar as size delta and anchored position. A zero in size lets the bar
// stretch with the frame along that axis, while the other axis keeps the bar's thickness.
struct Bar {
  const char* name;
  Vector2 anchorMin, anchorMax, size, at;
};

void AddBar(Transform& frame, const Bar& bar) {
  SceneObject* o = SceneObject::CreateWith<RectTransform>(bar.name, &frame);
  auto& rect = static_cast<RectTransform&>(o->GetTransform());
  rect.SetAnchors(bar.anchorMin, bar.anchorMax);
  rect.SetSizeDelta(bar.size);
  rect.SetAnchoredPosition(bar.at);
  auto* image = o->AddComponent<Image>();
  image->SetColor(FocusFrame::Colour());
  image->SetRaycastTarget(false);
}
}  // namespace

void FocusFrame::Put(SceneObject* element) {
  // A repeated call for the same element keeps the existing bars; if frame_ has become empty, they
  // are built again.
  if (element && element == around_.Get() && frame_) return;
  // Runs before the null check, so Put(nullptr) still clears the old frame.
  Remove();
  if (!element) return;
  SceneObject* frame = SceneObject::CreateWith<RectTransform>(kName, &element->GetTransform());
  auto& rect = static_cast<RectTransform&>(frame->GetTransform());
  rect.SetAnchors({0, 0}, {1, 1});
  // The anchors span the element, so the delta is pure overhang: a 200 x 80 element gets a 220 x
  // 100 frame.
  rect.SetSizeDelta({2 * kMargin, 2 * kMargin});
  rect.SetAnchoredPosition({0, 0});
  const float t = kThickness, h = kThickness / 2;
  for (const Bar& bar : {Bar{"Top", {0, 1}, {1, 1}, {0, t}, {0, -h}}, Bar{"Bottom", {0, 0}, {1, 0}, {0, t}, {0, h}},
                         Bar{"Left", {0, 0}, {0, 1}, {t, 0}, {h, 0}}, Bar{"Right", {1, 0}, {1, 1}, {t, 0}, {-h, 0}}})
    AddBar(frame->GetTransform(), bar);
  frame_ = frame;
  around_ = element;
}

void FocusFrame::Remove() {
  if (SceneObject* frame = frame_.Get()) frame->Destroy();
  frame_ = nullptr;
  around_ = nullptr;
}

}  // namespace platform
