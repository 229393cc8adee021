// Choosing the live view and handing it to the brains.
#include "platform/vcam/VirtualCameraSystem.h"

#include <algorithm>

#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {
namespace {
// Erases the first match and keeps the order of the rest; an item that is not in the list changes
// nothing.
template <class T>
void EraseOne(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}
}  // namespace

VirtualCameraSystem::VirtualCameraSystem(Engine& engine) {
  // The stage captures this, so the service must stay at its address for as long as the engine can
  // run the stage.
  engine.AddStage(FrameStage::LateFrame, kStageOrder, [this] { Update(); });
}

VirtualCameraSystem& VirtualCameraSystem::Get() { return Engine::Current().Service<VirtualCameraSystem>(); }

uint64_t VirtualCameraSystem::Add(VirtualCamera* camera) {
  cameras_.push_back(camera);
  return ++enableCount_;
}

void VirtualCameraSystem::Remove(VirtualCamera* camera) { EraseOne(cameras_, camera); }
void VirtualCameraSystem::Remove(CameraBrain* brain) { EraseOne(brains_, brain); }

VirtualCamera* VirtualCameraSystem::Best() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* c : cameras_) {
    // Priorities 10, 10 and 5 with enable orders 1, 3 and 4 give the second camera: the order
    // counts only between equal priorities.
    if (!best || c->Priority() > best->Priority() ||
        (c->Priority() == best->Priority() && c->EnableOrder() > best->EnableOrder()))
      best = c;
  }
  return best;
}

void VirtualCameraSystem::Update() {
  // Views are refreshed before the brains run, so a brain never receives last frame's view.
  for (VirtualCamera* c : cameras_) c->UpdateState();
  VirtualCamera* best = Best();
  for (CameraBrain* brain : brains_) brain->UpdateView(best);
}

}  // namespace platform
