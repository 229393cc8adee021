// Turning, clicking, snapping and opening the lock.
#include "game/ui/LockOperation.h"

#include <cmath>
#include <cstdlib>

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/SoundNames.h"
#include "game/ui/ArrowKeysTurn.h"
#include "game/ui/OperationAngles.h"
#include "game/ui/TouchTrigger.h"
#include "game/ui/UiShake.h"
#include "platform/core/Random.h"
#include "platform/input/Key.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

namespace {
void SetZ(RectTransform& disc, float z) {
  Vector3 e = disc.LocalEulerAngles();
  disc.SetLocalEulerAngles({e.x, e.y, z});
}

// The disc's angle read in [0, 360) as a whole number of degrees. A rotation read back from its
// quaternion can land a hair below the step it was set to (30 as 29.99998), which must not count
// as the step below.
int WholeDegrees(const RectTransform& disc) {
  int d = static_cast<int>(std::floor(disc.LocalEulerAngles().z + 1e-3f));
  return ((d % 360) + 360) % 360;
}
}  // namespace

void LockOperation::Init() {
  BaseOperation::Init();
  rectBoard = FindRectTransform("Board");
  rectCylinder = FindRectTransform("Cylinder");
  OnReadyShow();
  SceneObject& touch = *FindSceneObject("Touch");
  AddTouchListener(touch, EventTriggerType::PointerUp, [this](PointerEventData&) { Release(); });
  AddTouchListener(touch, EventTriggerType::Drag,
                   [this](PointerEventData& e) { Turn(OperationTimings::DragDegreesPerPixel * e.delta.x); });
}

void LockOperation::OnReadyShow() {
  int k = 0;
  do {
    k = Random::Range(-maxOffset / 2, maxOffset / 2);
  } while (std::abs(k) < minOffset);
  SetZ(*rectBoard, static_cast<float>(k * AngleStep));
  SetZ(*rectCylinder, 0);
  step = 0;
  releases = 0;
  openedAtRelease = 0;
  turnedByKeys = false;
}

bool LockOperation::OnKey(Key key) {
  if (key != Key::Left && key != Key::Right) return false;
  turnedByKeys = true;
  return true;
}

void LockOperation::OnFrame() {
  if (!turnedByKeys) return;
  std::optional<float> turn = ArrowKeysTurn(kKeyDegreesPerSecond);
  if (!turn) {
    turnedByKeys = false;
    Release();
    return;
  }
  Turn(*turn);
}

// Positive degrees turn clockwise, as a drag to the right does.
void LockOperation::Turn(float degrees) {
  for (RectTransform* disc : {rectCylinder.Get(), rectBoard.Get()})
    SetZ(*disc, NormalizedAngle(disc->LocalEulerAngles().z - degrees));
  int now = WholeDegrees(*rectCylinder) / AngleStep;
  if (now != step) {
    step = now;
    OnStepUp.Invoke();
  }
}

void LockOperation::Release() {
  ++releases;
  for (RectTransform* disc : {rectCylinder.Get(), rectBoard.Get()}) {
    Vector3 e = disc->LocalEulerAngles();
    float snapped = static_cast<float>(WholeDegrees(*disc) / AngleStep * AngleStep);
    TweenLocalRotate(*disc, Vector3{e.x, e.y, snapped}, 0.1f).SetEase(Ease::OutQuad);
  }
  RoutineScheduler::Current().Start(*this, CheckUnlock(), "CheckUnlock");
}

Routine LockOperation::CheckUnlock() {
  co_await WaitForSeconds{OperationTimings::LockCheckSeconds};
  // The snap lands on the step exactly; reading the rotation back may leave a hair's breadth.
  float z = rectBoard->LocalEulerAngles().z;
  if (std::fabs(NormalizedAngle(z)) < 1e-3f) {
    if (openedAtRelease == 0) openedAtRelease = releases;
    OnUnlocked.Invoke();
  } else {
    qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(SoundNames::LockFail);
    UiShake::Sideways(*UIRectTransform(), DefaultRectPos().x);
  }
}
