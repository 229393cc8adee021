// The virtual-camera room's frame step (engine service): after the late-frame hooks have moved
// the targets, every live virtual camera takes its view, and every enabled brain moves its
// camera to the best of them.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class CameraBrain;
class VirtualCamera;

class VirtualCameraSystem : public EngineService {
 public:
  static constexpr int kStageOrder = 300;  // LateFrame; particles follow at 500

  explicit VirtualCameraSystem(Engine& engine);
  static VirtualCameraSystem& Get();

  // The live virtual camera of highest priority (of equals, the one enabled last); null if none.
  VirtualCamera* Best() const;

  uint64_t Add(VirtualCamera* camera);
  void Remove(VirtualCamera* camera);
  void Add(CameraBrain* brain) { brains_.push_back(brain); }
  void Remove(CameraBrain* brain);

 private:
  void Update();

  std::vector<VirtualCamera*> cameras_;
  std::vector<CameraBrain*> brains_;
  uint64_t enableCount_ = 0;
};

}  // namespace platform
