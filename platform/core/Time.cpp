// Static access to the running engine's clocks.
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform {
namespace {
Clock& C() { return Engine::Current().GetClock(); }
}  // namespace

// Physics steps are taken in scaled time, so one step is fixedDeltaTime of game time whatever the scale.
float Time::DeltaTime() { return C().inPhysicsStep ? C().fixedDeltaTime : C().deltaTime; }
// The wall time one physics step stands for (a hook may have set the scale to 0 inside the step).
float Time::UnscaledDeltaTime() {
  const Clock& c = C();
  if (!c.inPhysicsStep) return c.unscaledDeltaTime;
  return c.timeScale > 0 ? c.fixedDeltaTime / c.timeScale : c.fixedDeltaTime;
}
float Time::TimeSinceStart() { return static_cast<float>(C().inPhysicsStep ? C().fixedTime : C().time); }
float Time::UnscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(C().realtimeSinceStartup); }
long Time::FrameCount() { return C().frameCount; }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale >= 0 ? scale : 0; }  // NaN stops time too
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
float Time::MaximumDeltaTime() { return C().maximumDeltaTime; }
const Clock& Time::Current() { return C(); }

}  // namespace platform
