// The per-frame step of all particle systems.
#include "platform/particles/ParticleSimulation.h"

#include <algorithm>

#include "platform/particles/ParticleSystem.h"

namespace platform {

ParticleSimulation::ParticleSimulation(Engine& engine) {
  engine.AddStage(FrameStage::LateFrame, kStageOrder, [this] { StepAll(); });
}

ParticleSimulation& ParticleSimulation::Get() { return Engine::Current().Service<ParticleSimulation>(); }

void ParticleSimulation::Remove(ParticleSystem* system) {
  auto it = std::find(systems_.begin(), systems_.end(), system);
  if (it != systems_.end()) systems_.erase(it);
}

void ParticleSimulation::StepAll() {
  // Stepping touches no other system's registration, so the list is stable during the walk.
  for (ParticleSystem* system : systems_) system->Advance();
}

}  // namespace platform
