// The particles room's wiring into a new engine.
#include "platform/particles/ParticlesRoom.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/particles/ParticleSimulation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"

namespace platform {

void InstallParticlesRoom(Engine& engine) {
  engine.Service<ParticleSimulation>();  // its stage runs from the first frame
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
}

}  // namespace platform
