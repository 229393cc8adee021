// The swinging needle, the tap and the zones.
#include "game/ui/SpeedOperation2.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/SoundVibrationManager.h"
#include "game/model/SoundNames.h"
#include "game/ui/OperationAngles.h"
#include "game/ui/TouchTrigger.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"

using namespace platform;

namespace {
// Swings a needle between two angles and turns a tap into a zone result. isReady steers it:
// OnSlideShowed sets it, OnPhysicsStep moves the needle only while it is set, Tap clears it, and
// DealyBeat sets it again after the rest. The stopped angle becomes a share of the arc, which
// GetSpeed looks up in the bounds built by Init.
const Vector3 kBack{0, 0, -1};
const Vector3 kForward{0, 0, 1};
}  // namespace

void SpeedOperation2::Init() {
  BaseOperation::Init();
  pointer = FindRectTransform("Pointer");
  AddTouchListener(*FindSceneObject("Touch"), EventTriggerType::PointerDown, [this](PointerEventData&) { Tap(); });
  checks[0] = 0;
  // Running sums of the zone widths: 0, 0.24, 0.44, 0.56, 0.76, 1.
  for (size_t i = 1; i <= groups.size(); ++i) checks[i] = checks[i - 1] + groups[i - 1];
  checkAngleValue = std::fabs(startAngle.z);
  // Degrees per second: 85 * 2 * 1 = 170. Changing pointerInterval after Init does not alter it.
  rotSpeed = checkAngleValue * 2 * pointerInterval;
  direction = kBack;
  pointer->SetLocalEulerAngles(startAngle);
  SetValues();
}

void SpeedOperation2::Tap() {
  if (!isReady) return;
  isReady = false;
  PointerStop();
}

bool SpeedOperation2::OnKey(Key key) {
  if (key != Key::Space && key != Key::Enter) return false;
  Tap();
  return true;
}

void SpeedOperation2::OnReadyShow() {
  taps = 0;
  missedCentre = false;
}

void SpeedOperation2::OnSlideShowed() {
  BaseOperation::OnSlideShowed();
  isReady = true;
}

float SpeedOperation2::PointerAngle() const { return NormalizedAngle(pointer->EulerAngles().z); }

void SpeedOperation2::OnPhysicsStep() {
  if (!isReady) return;
  pointer->Rotate(direction * (rotSpeed * Time::DeltaTime()), Space::Self);
  float angle = PointerAngle();
  // The direction is tested too, because the needle can overshoot: at -86 it has turned but is
  // still past the limit, and must not turn again.
  if (direction == kBack && angle <= -checkAngleValue)
    direction = kForward;
  else if (direction == kForward && angle >= checkAngleValue)
    direction = kBack;
}

int SpeedOperation2::GetSpeed(float value) const {
  // An overshoot gives a share just below 0 or above 1.
  value = std::clamp(value, 0.0f, 1.0f);
  for (size_t i = 0; i < speeds.size(); ++i)
    if (checks[i] < value && value <= checks[i + 1]) return speeds[i];
  return speeds[0];  // exactly 0: at or beyond the start side's end
}

// The best zone rings, the outer zones thud, the ones between click.
const char* SpeedOperation2::ZoneSound(int result) const {
  auto [worst, best] = std::minmax_element(speeds.begin(), speeds.end());
  if (result >= *best) return SoundNames::GaugeGood;
  return result <= *worst ? SoundNames::GaugePoor : SoundNames::GaugeFair;
}

void SpeedOperation2::PointerStop() {
  // +85 gives 0, 0 gives 85 / 170 = 0.5, which lies in (0.44, 0.56] and yields 3, and -85 gives 1.
  float value = (checkAngleValue - PointerAngle()) / (checkAngleValue * 2);
  int result = GetSpeed(value);
  ++taps;
  // One miss sticks until OnReadyShow clears it.
  missedCentre = missedCentre || result != speeds[kZones / 2];
  qlFW::SoundVibrationManager::Instance().PlaySoundOneShot(ZoneSound(result));
  if (!OnGetValue.Empty()) OnGetValue.Invoke(result);
  RoutineScheduler::Current().Start(*this, DealyBeat(result), "DealyBeat");
}

Routine SpeedOperation2::DealyBeat(int speed) {
  co_await WaitForSeconds{interval / static_cast<float>(speed) + OperationTimings::GaugeRearmSeconds};
  isReady = true;
}
