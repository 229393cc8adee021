// The view a virtual camera asks for.
#include "platform/vcam/VirtualCamera.h"

#include "platform/assets/FieldReader.h"
#include "platform/vcam/VirtualCameraSystem.h"

namespace platform {

void VirtualCamera::OnEnable() { enableOrder_ = VirtualCameraSystem::Get().Add(this); }
void VirtualCamera::OnDisable() { VirtualCameraSystem::Get().Remove(this); }

// Position is settled before rotation, because the look direction starts from the followed
// position. A target at (0, 0, 10) with offset (0, 5, -10) puts the camera at (0, 5, 0).
CameraState VirtualCamera::State() const {
  const Transform& self = GetTransform();
  CameraState state{self.Position(), self.Rotation(), fieldOfView};
  if (Transform* target = follow.Get()) state.position = target->Position() + followOffset;
  if (Transform* target = lookAt.Get()) {
    Vector3 towards = target->Position() + lookAtOffset - state.position;
    // Closer than about 0.00001 units there is no usable direction, so the camera keeps its own
    // rotation.
    if (towards.SqrMagnitude() > 1e-10f) state.rotation = Quaternion::LookRotation(towards);
  }
  return state;
}

CameraState VirtualCamera::UpdateState() {
  CameraState state = State();
  // Only a camera that follows or looks at something is moved; otherwise its transform is already
  // the source of the view.
  if (follow || lookAt) GetTransform().SetPositionAndRotation(state.position, state.rotation);
  return state;
}

void VirtualCamera::ReadFields(const FieldReader& f) {
  f.Read("priority", priority);
  f.Read("follow", follow);
  f.Read("followOffset", followOffset);
  f.Read("lookAt", lookAt);
  f.Read("lookAtOffset", lookAtOffset);
  f.Read("fieldOfView", fieldOfView);
}

}  // namespace platform
