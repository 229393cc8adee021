// The particles room's wiring: registry entries of ParticleSystem and ParticleSystemRenderer.
#pragma once

namespace platform {

class Engine;

void InstallParticlesRoom(Engine& engine);

}  // namespace platform
