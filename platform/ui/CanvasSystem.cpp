// Canvas bookkeeping and the per-frame layout pass.
#include "platform/ui/CanvasSystem.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"

namespace platform {

CanvasSystem::CanvasSystem(Engine& engine) {
  engine.AddStage(FrameStage::UIEvents, kLayoutOrder, [this] { LayoutAll(); });
}

void CanvasSystem::Add(Canvas& canvas) {
  Remove(canvas);
  canvases_.emplace_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> CanvasSystem::Canvases() const {
  std::vector<Canvas*> out;
  for (auto& ref : canvases_)
    if (Canvas* c = ref.Get(); c && c->IsActiveAndEnabled()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return out;
}

void CanvasSystem::LayoutAll() {
  Vector2 screen{static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())};
  for (Canvas* c : Canvases()) c->Layout(screen);
}

}  // namespace platform
