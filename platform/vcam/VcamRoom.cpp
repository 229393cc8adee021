// The virtual-camera room's wiring into a new engine.
#include "platform/vcam/VcamRoom.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"

namespace platform {

void InstallVcamRoom(Engine&) {
  ComponentRegistry::Register<VirtualCamera>("VirtualCamera");
  ComponentRegistry::Register<CameraBrain>("CameraBrain");
}

}  // namespace platform
