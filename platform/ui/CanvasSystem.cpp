// Canvas bookkeeping and the per-frame layout pass.
#include "platform/ui/CanvasSystem.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenCoverFold.h"

namespace platform {

namespace {
// Keeps the enabled canvases and takes the root ones through three engine stages: layout, quad
// preparation and drawing. PrepareAll fills frame_ and firstDrawn_, and DrawAll uses them up and
// resets them, so they have to run in that order. The root test starts at the parent object
// because a search from the canvas's own object would find the canvas itself.
bool IsRoot(const Canvas& canvas) {
  SceneObject* parent = canvas.GetSceneObject().Parent();
  return !parent || !parent->GetComponentInParent<Canvas>();
}
}  // namespace

CanvasSystem::CanvasSystem(Engine& engine) {
  engine.AddStage(FrameStage::UIEvents, kLayoutOrder, [this] { LayoutAll(); });
  engine.AddStage(FrameStage::Render, kPrepareOrder, [this] { PrepareAll(); });
  engine.AddStage(FrameStage::Render, kDrawOrder, [this] { DrawAll(); });
}

void CanvasSystem::Add(Canvas& canvas) {
  // Adding a canvas again must not list it twice; it moves to the end instead, which also puts it
  // last among canvases of equal sorting order.
  Remove(canvas);
  canvases_.emplace_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
  // Handles whose canvas is gone are dropped on the same pass.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> CanvasSystem::Canvases() const {
  std::vector<Canvas*> out;
  for (auto& ref : canvases_)
    if (Canvas* c = ref.Get(); c && c->IsActiveAndEnabled() && IsRoot(*c)) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return out;
}

void CanvasSystem::LayoutAll() {
  Vector2 screen{static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())};
  for (Canvas* c : Canvases()) c->Layout(screen);
}

void CanvasSystem::PrepareAll() {
  Renderer2D& renderer = Renderer2D::Get();
  frame_.clear();
  for (Canvas* c : Canvases()) {
    // The list is built afresh because the one from layout predates whatever the frame's hooks
    // changed.
    c->BuildElements(renderer.Labelling() ? &renderer : nullptr);
    c->Elements().Draw(*c, [&](const GraphicQuad& q, const CanvasElement& e) {
      if (q.color.a <= 0) return;  // a hidden or fully transparent layer costs nothing
      frame_.push_back({q.corners, q.uvs, q.texture, q.color, e.clip, e.label});
    });
  }
  Vector2 screen{static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())};
  ScreenCoverFold fold = FoldScreenCovers(frame_, screen);
  // Index of the first quad that DrawAll still has to submit when the overlay stands in for the
  // ones before it.
  firstDrawn_ = fold.firstDrawn;
  Renderer::Get().SetOverlay(fold.overlay);
}

void CanvasSystem::DrawAll() {
  Renderer2D& renderer = Renderer2D::Get();
  // The folded quads may be skipped only if the renderer really applied the overlay. With 5 quads
  // and firstDrawn_ at 2, quads 2 to 4 are submitted if it did, and all 5 if it did not.
  size_t first = Renderer::Get().OverlayApplied() ? firstDrawn_ : 0;
  for (size_t i = first; i < frame_.size(); ++i) renderer.Submit(frame_[i]);
  // Emptied so that a second draw without a new preparation submits nothing twice.
  frame_.clear();
  firstDrawn_ = 0;
}

}  // namespace platform
