// The dial's drift, its hold and drag, and the aligned check.
#include "game/ui/AligningOperation.h"

#include <algorithm>
#include <cmath>

#include "game/ui/OperationAngles.h"
#include "game/ui/TouchTrigger.h"
#include "platform/core/Random.h"
#include "platform/tween/TransformTweens.h"

using namespace platform;

void AligningOperation::Init() {
  BaseOperation::Init();
  pointer = FindRectTransform("Pointer");
  SceneObject& touch = *FindSceneObject("Touch");
  AddTouchListener(touch, EventTriggerType::PointerDown, [this](PointerEventData&) {
    if (pointerTween.IsActive()) pointerTween.Kill();
  });
  AddTouchListener(touch, EventTriggerType::Drag, [this](PointerEventData& e) {
    SetAngle(std::clamp(NormalizedAngle(PointerAngle() - 0.5f * e.delta.x), -maxZAngle, maxZAngle));
  });
  AddTouchListener(touch, EventTriggerType::PointerUp, [this](PointerEventData&) { PointerSlide(); });
}

float AligningOperation::PointerAngle() const { return NormalizedAngle(pointer->LocalEulerAngles().z); }

void AligningOperation::SetAngle(float z) { pointer->SetLocalEulerAngles({0, 0, z < 0 ? z + 360 : z}); }

void AligningOperation::OnReadyShow() {
  isAligning = true;
  leftWindow = false;
  float r = Random::Range(-6.0f, 6.0f);
  float s = Random::Range(-1.0f, 1.0f);
  direction = s >= 0 ? 1 : -1;
  SetAngle(r * static_cast<float>(direction));
}

void AligningOperation::OnSlideShowed() {
  if (guideBase) guideBase->ShowGuide();
  PointerSlide();
}

void AligningOperation::PointerSlide() {
  float a = PointerAngle();
  direction = a >= 0 ? 1 : -1;
  float seconds = (maxZAngle - std::fabs(a)) * kDriftSecondsPerDegree;
  pointerTween = TweenLocalRotate(*pointer, Vector3{0, 0, maxZAngle * static_cast<float>(direction)}, seconds)
                     .SetEase(Ease::Linear);
}

void AligningOperation::OnFrame() {
  bool aligned = std::fabs(PointerAngle()) < aligningZAngle;
  if (aligned == isAligning) return;
  isAligning = aligned;
  leftWindow = leftWindow || !aligned;
  OnAligningChange.Invoke(aligned);
}
