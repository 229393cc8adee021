// A camera rig that follows a target: it keeps the offset it had from the target on its first
// frame, closing in with posDamping, and either looks at the target or keeps its first rotation.
// It can be sent elsewhere (following stops until ResetFollow), move its camera child, and shake
// it. No game code drives it; scenes may use it.
#pragma once
#include "game/camera/CameraShake.h"
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

class SmoothFollow2 : public platform::Component {
 public:
  // The rig created last.
  static platform::Ref<SmoothFollow2> Instance;

  platform::Ref<CameraShake> shaker;  // of the child "Main Camera"
  platform::Transform* selfTrans = nullptr;
  platform::Ref<platform::Transform> camTrans;  // the child "Main Camera"
  platform::Vector3 posOffset;                  // target position minus rig position
  platform::Quaternion orgRotation;
  platform::Ref<platform::Transform> target;
  float posDamping = 5;
  bool lookAtTarget = false;
  bool cancelFollow = false;
  bool moveAndLook = false;

  void SetTarget(platform::Transform* newTarget, platform::Quaternion rotation, platform::Vector3 offset,
                 bool isLookat);
  void SetTarget(platform::Transform* newTarget, bool isLookat);
  void SetLookat(bool value) { lookAtTarget = value; }
  void MoveToPos(platform::Vector3 pos, platform::Quaternion rot, float second);
  void ResetFollow() { cancelFollow = false; }
  void MoveCamera(platform::Vector3 pos, platform::Quaternion rot);
  void ResetCamera();
  void LookTarget(platform::Transform* lookTarget);
  void MoveAndLooKAt(platform::Vector3 pos, platform::Transform* lookTarget);
  void Shake();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  static constexpr float kCameraMoveSeconds = 0.3f;
  static constexpr float kLookSeconds = 1.0f;
  static constexpr float kLookAboveTarget = 3.0f;
};
