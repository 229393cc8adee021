// Static access to the running engine's clocks.
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace platform {
namespace {
Clock& C() { return Engine::Current().GetClock(); }
}  // namespace

float Time::DeltaTime() { return C().inPhysicsStep ? C().fixedDeltaTime * C().timeScale : C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().inPhysicsStep ? C().fixedDeltaTime : C().unscaledDeltaTime; }
float Time::TimeSinceStart() { return static_cast<float>(C().inPhysicsStep ? C().fixedTime : C().time); }
float Time::UnscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(C().realtimeSinceStartup); }
long Time::FrameCount() { return C().frameCount; }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale < 0 ? 0 : scale; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
float Time::MaximumDeltaTime() { return C().maximumDeltaTime; }
const Clock& Time::Current() { return C(); }

}  // namespace platform
