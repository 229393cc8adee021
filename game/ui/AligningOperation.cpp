// The dial's drift, its hold and drag, and the aligned check.
#include "game/ui/AligningOperation.h"

#include <algorithm>
#include <cmath>

#include "game/ui/ArrowKeysTurn.h"
#include "game/ui/OperationAngles.h"
#include "game/ui/TouchTrigger.h"
#include "platform/core/Random.h"
#include "platform/input/Key.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

// Runs a dial that falls away from upright unless it is held. A press or an arrow key stops the
// running tween, drags and held arrows turn the pointer through Steer, and letting go calls
// PointerSlide, which starts the drift again from wherever the pointer stands. OnFrame reads the
// pointer's actual angle, so drift, drag and keys all feed the same aligned check.
void AligningOperation::Init() {
  BaseOperation::Init();
  pointer = FindRectTransform("Pointer");
  SceneObject& touch = *FindSceneObject("Touch");
  AddTouchListener(touch, EventTriggerType::PointerDown, [this](PointerEventData&) {
    if (pointerTween.IsActive()) pointerTween.Kill();
  });
  AddTouchListener(touch, EventTriggerType::Drag,
                   [this](PointerEventData& e) { Steer(OperationTimings::DragDegreesPerPixel * e.delta.x); });
  AddTouchListener(touch, EventTriggerType::PointerUp, [this](PointerEventData&) { PointerSlide(); });
}

float AligningOperation::PointerAngle() const { return NormalizedAngle(pointer->LocalEulerAngles().z); }

void AligningOperation::SetAngle(float z) { pointer->SetLocalEulerAngles({0, 0, z < 0 ? z + 360 : z}); }

// Positive degrees turn it clockwise, as a drag to the right does.
void AligningOperation::Steer(float degrees) {
  // The limit is applied to the signed angle: from 60, a turn of -10 asks for 70 and stops at 64.
  SetAngle(std::clamp(NormalizedAngle(PointerAngle() - degrees), -maxZAngle, maxZAngle));
}

bool AligningOperation::OnKey(Key key) {
  if (key != Key::Left && key != Key::Right) return false;
  if (pointerTween.IsActive()) pointerTween.Kill();
  steeredByKeys = true;
  return true;
}

void AligningOperation::SteerByKeys() {
  std::optional<float> turn = ArrowKeysTurn(kKeyDegreesPerSecond);
  if (!turn) {
    steeredByKeys = false;
    PointerSlide();
    return;
  }
  Steer(*turn);
}

void AligningOperation::OnReadyShow() {
  steeredByKeys = false;
  isAligning = true;
  leftWindow = false;
  float r = Random::Range(-6.0f, 6.0f);
  float s = Random::Range(-1.0f, 1.0f);
  direction = s >= 0 ? 1 : -1;
  // r carries its own sign, so direction does not settle the lean here; PointerSlide works it out
  // again from the angle. Within 6 degrees the pointer starts inside the window, which agrees with
  // isAligning being true.
  SetAngle(r * static_cast<float>(direction));
}

void AligningOperation::OnSlideShowed() {
  if (guideBase) guideBase->ShowGuide();
  PointerSlide();
}

void AligningOperation::PointerSlide() {
  float a = PointerAngle();
  direction = a >= 0 ? 1 : -1;
  // The time follows the distance left, which keeps the speed constant: at 14 degrees, 50 remain
  // and take 2.5 s.
  float seconds = (maxZAngle - std::fabs(a)) * kDriftSecondsPerDegree;
  pointerTween = TweenLocalRotate(*pointer, Vector3{0, 0, maxZAngle * static_cast<float>(direction)}, seconds)
                     .SetEase(Ease::Linear);
}

void AligningOperation::OnFrame() {
  if (steeredByKeys) SteerByKeys();
  bool aligned = std::fabs(PointerAngle()) < aligningZAngle;
  if (aligned == isAligning) return;
  isAligning = aligned;
  leftWindow = leftWindow || !aligned;
  OnAligningChange.Invoke(aligned);
}
