// The shake's cycles.
#include "game/camera/CameraShake.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

using platform::Vector3;

// Shake() stores the resting pose and the full swing, then OnFrame() advances the clock and writes
// resting pose plus swing each frame. Offsets are never added to the current pose, so errors do
// not build up.
void CameraShake::OnCreate() { selfTransform = &GetTransform(); }

void CameraShake::Shake() {
  // Starting again mid-swing would take a displaced pose for the resting one.
  if (isRun) return;
  curTime = 0;
  curCycle = 0;
  curPositonShake = posInfluence;
  curAngleShake = anglesInfluence;
  orgPosition = selfTransform->LocalPosition();
  orgAngles = selfTransform->LocalEulerAngles();
  isRun = true;
}

void CameraShake::PutBack() {
  selfTransform->SetLocalPosition(orgPosition);
  selfTransform->SetLocalEulerAngles(orgAngles);
}

void CameraShake::Decay() {
  if (fixShake) return;
  // After the first of 5 cycles 4/5 is left, so a swing of 0.2 becomes 0.16.
  float left = static_cast<float>(cycleCount - curCycle) / static_cast<float>(cycleCount);
  if (posInfluence != Vector3::Zero()) curPositonShake = posInfluence * left;
  if (anglesInfluence != Vector3::Zero()) curAngleShake = anglesInfluence * left;
}

void CameraShake::OnFrame() {
  if (!isRun) return;
  // A cycle of no length would never end: such a shake stops at once.
  if (curCycle >= cycleCount || cycleTime <= 0) {
    PutBack();
    isRun = false;
    return;
  }
  curTime += unscaleTime ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
  while (curTime >= cycleTime) {
    ++curCycle;
    curTime -= cycleTime;
    if (curCycle >= cycleCount) {
      // isRun stays set until the next frame's check at the top clears it.
      PutBack();
      return;
    }
    Decay();
  }
  // A full sine wave swings to both sides, half a wave to one.
  float k = bothDir ? 2 * platform::Mathf::PI : platform::Mathf::PI;
  float s = std::sin(curTime * k / cycleTime);
  if (posInfluence != Vector3::Zero()) selfTransform->SetLocalPosition(orgPosition + curPositonShake * s);
  if (anglesInfluence != Vector3::Zero()) selfTransform->SetLocalEulerAngles(orgAngles + curAngleShake * s);
}
