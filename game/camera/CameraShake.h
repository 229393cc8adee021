// Shakes its object (a camera) about where it stood: a sine swing of its local position and
// angles, cycleCount cycles of cycleTime seconds, the swing shrinking each cycle unless fixShake,
// to both sides (bothDir) or one. The object is put back where it was when the shake ends.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class CameraShake : public platform::Component {
 public:
  platform::Vector3 posInfluence{0.2f, 0.2f, 0};
  platform::Vector3 anglesInfluence{0, 0, 0};
  float cycleTime = 0.2f;
  int cycleCount = 5;
  bool fixShake = false;
  bool unscaleTime = false;
  bool bothDir = true;

  // Starts a shake, unless one runs.
  void Shake();
  bool IsShaking() const { return isRun; }

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void PutBack();
  void Decay();

  platform::Transform* selfTransform = nullptr;
  platform::Vector3 orgPosition;
  platform::Vector3 orgAngles;
  float curTime = 0;
  int curCycle = 0;
  platform::Vector3 curPositonShake;
  platform::Vector3 curAngleShake;
  bool isRun = false;
};
