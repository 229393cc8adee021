// Registration of the level cameras' components, with readers for their public values.
// CameraAdjust is a set of static rules the flow calls with the main camera, not a component.
#include "game/camera/CameraComponents.h"

#include "game/camera/CameraShake.h"
#include "game/camera/LevelVCamMgr.h"
#include "game/camera/SmoothFollow2.h"
#include "platform/assets/ComponentRegistry.h"

using platform::ComponentRegistry;
using platform::FieldReader;

void RegisterCameraComponents() {
  // Cameras left out are taken from the children "MainVCam", "NearVCam", "WinVCam" and "RivalVCam".
  ComponentRegistry::Register<LevelVCamMgr>("LevelVCamMgr", [](LevelVCamMgr& m, const FieldReader& f) {
    f.Read("mainVCamera", m.mainVCamera);
    f.Read("nearVCamera", m.nearVCamera);
    f.Read("winVCamera", m.winVCamera);
    f.Read("rivalVCamera", m.rivalVCamera);
  });
  ComponentRegistry::Register<SmoothFollow2>("SmoothFollow2", [](SmoothFollow2& s, const FieldReader& f) {
    f.Read("target", s.target);
    f.Read("posDamping", s.posDamping);
    f.Read("lookAtTarget", s.lookAtTarget);
    f.Read("cancelFollow", s.cancelFollow);
    f.Read("moveAndLook", s.moveAndLook);
  });
  ComponentRegistry::Register<CameraShake>("CameraShake", [](CameraShake& s, const FieldReader& f) {
    f.Read("posInfluence", s.posInfluence);
    f.Read("anglesInfluence", s.anglesInfluence);
    f.Read("cycleTime", s.cycleTime);
    f.Read("cycleCount", s.cycleCount);
    f.Read("fixShake", s.fixShake);
    f.Read("unscaleTime", s.unscaleTime);
    f.Read("bothDir", s.bothDir);
  });
}
