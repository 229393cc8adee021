// A virtual camera: a view the main camera can take. It follows a target (keeping an offset
// from it in world axes) and looks at a target (a point offset from it), or else stays where
// its object is and looks where its object looks. The live virtual camera of highest priority
// drives the main camera through its CameraBrain; among equals, the one enabled last.
#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/vcam/CameraState.h"

namespace platform {

class FieldReader;

class VirtualCamera : public Component {
 public:
  int priority = 10;
  Ref<Transform> follow;
  Vector3 followOffset{0, 0, 0};
  Ref<Transform> lookAt;
  Vector3 lookAtOffset{0, 0, 0};
  // Degrees; 0 leaves the main camera's own field of view (the one fitted to the screen).
  float fieldOfView = 0;

  int Priority() const { return priority; }
  void SetPriority(int value) { priority = value; }
  // Live: enabled on an object active in the hierarchy.
  bool IsLive() const { return IsActiveAndEnabled(); }

  // Moves this object to follow and look at its targets, and answers the view it now asks for.
  CameraState UpdateState();
  CameraState State() const;

  // Order in which virtual cameras were enabled (breaks ties of priority).
  uint64_t EnableOrder() const { return enableOrder_; }

  void ReadFields(const FieldReader& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  uint64_t enableOrder_ = 0;
};

}  // namespace platform
