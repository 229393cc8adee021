// The frame clocks of the running engine: scaled and unscaled frame time, time since start,
// real time, frame count, time scale and the fixed physics step.
#pragma once

namespace platform {

struct Clock {
  float deltaTime = 0;          // scaled, capped at maximumDeltaTime
  float unscaledDeltaTime = 0;  // capped at maximumDeltaTime
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;
  double realtimeSinceStartup = 0;  // wall clock seconds (the headless runner's fixed step)
  double fixedTime = 0;
  long frameCount = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  bool inPhysicsStep = false;
};

class Time {
 public:
  // Inside a physics step the frame time is the fixed step.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float TimeSinceStart();
  static float UnscaledTime();
  static float RealtimeSinceStartup();
  static long FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float FixedDeltaTime();
  static float MaximumDeltaTime();
  static const Clock& Current();
};

}  // namespace platform
