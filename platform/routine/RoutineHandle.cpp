// Handle look-ups go to the running engine's scheduler, so a handle outliving it reads as ended.
#include "platform/routine/RoutineHandle.h"

#include "platform/core/Engine.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform {

namespace {
RoutineScheduler* RunningScheduler() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->FindService<RoutineScheduler>() : nullptr;
}
}  // namespace

bool RoutineHandle::IsRunning() const {
  RoutineScheduler* scheduler = RunningScheduler();
  return scheduler && scheduler->IsRunning(*this);
}

void RoutineHandle::Stop() const {
  if (RoutineScheduler* scheduler = RunningScheduler()) scheduler->Stop(*this);
}

}  // namespace platform
