// The virtual-camera room's wiring: registry entries of VirtualCamera and CameraBrain.
#pragma once

namespace platform {

class Engine;

void InstallVcamRoom(Engine& engine);

}  // namespace platform
