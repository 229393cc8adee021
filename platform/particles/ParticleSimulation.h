// Moves every enabled particle system one frame, in the late-frame stage (after the game and
// its tweens have placed the emitters for this frame), before anything is drawn.
#pragma once
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class ParticleSystem;

class ParticleSimulation : public EngineService {
 public:
  static constexpr int kStageOrder = 500;

  explicit ParticleSimulation(Engine& engine);
  static ParticleSimulation& Get();

  void Add(ParticleSystem* system) { systems_.push_back(system); }
  void Remove(ParticleSystem* system);
  size_t Count() const { return systems_.size(); }

 private:
  void StepAll();

  std::vector<ParticleSystem*> systems_;
};

}  // namespace platform
