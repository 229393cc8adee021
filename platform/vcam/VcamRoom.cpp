// The virtual-camera room's wiring into a new engine.
#include "platform/vcam/VcamRoom.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"
#include "platform/vcam/VirtualCameraSystem.h"

namespace platform {

void InstallVcamRoom(Engine& engine) {
  engine.Service<VirtualCameraSystem>();  // its stage runs from the first frame
  ComponentRegistry::Register<VirtualCamera>("VirtualCamera");
  ComponentRegistry::Register<CameraBrain>("CameraBrain");
}

}  // namespace platform
