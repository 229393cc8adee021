// Registration of the level cameras' components.
#include "game/camera/CameraComponents.h"

#include "game/camera/CameraShake.h"
#include "game/camera/LevelVCamMgr.h"
#include "game/camera/SmoothFollow2.h"
#include "platform/assets/ComponentRegistry.h"

void RegisterCameraComponents() {
  platform::ComponentRegistry::Register<LevelVCamMgr>("LevelVCamMgr");
  platform::ComponentRegistry::Register<SmoothFollow2>("SmoothFollow2");
  platform::ComponentRegistry::Register<CameraShake>("CameraShake");
}
