// The engine's haptics: single impacts of three strengths and continuous haptics (intensity,
// sharpness, duration, and an impact to fall back on where a device has no continuous haptics).
// Every request is recorded; a connected game controller plays it on its rumble motors.
#pragma once
#include "platform/core/Engine.h"
#include "platform/haptics/ControllerRumble.h"
#include "platform/haptics/HapticImpact.h"
#include "platform/haptics/HapticsRecorder.h"

namespace platform {

class Haptics : public EngineService {
 public:
  explicit Haptics(Engine& engine);

  static Haptics& Current();

  // ---- on the running engine's haptics ------------------------------------------------------
  static void Impact(HapticImpact impact) { Current().PlayImpact(impact); }
  static void Continuous(float intensity, float sharpness, float duration, HapticImpact fallback) {
    Current().PlayContinuous(intensity, sharpness, duration, fallback);
  }

  void PlayImpact(HapticImpact impact);
  void PlayContinuous(float intensity, float sharpness, float duration, HapticImpact fallback);

  HapticsRecorder& Recorder() { return recorder_; }

 private:
  ControllerRumble rumble_;
  HapticsRecorder recorder_;
};

}  // namespace platform
