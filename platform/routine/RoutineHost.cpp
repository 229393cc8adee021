// Routine starts and stops of a component, forwarded to the engine's scheduler.
#include "platform/routine/RoutineHost.h"

#include "platform/routine/RoutineScheduler.h"

namespace platform {

// Each call goes to the current engine's scheduler with this component as host, so the scheduler
// can tie the routine's life to it and match it when stopping. A start by name first builds the
// routine through its registered maker, then takes the same path.
RoutineHandle RoutineHost::StartRoutine(Routine routine) {
  return RoutineScheduler::Current().Start(*this, std::move(routine));
}

RoutineHandle RoutineHost::StartRoutine(std::string_view name) { return StartNamed(name, nullptr); }

RoutineHandle RoutineHost::StartNamed(std::string_view name, const std::any* argument) {
  auto it = namedRoutines_.find(name);
  if (it == namedRoutines_.end()) {
    Refuse(name, "is not registered");
    return {};
  }
  Routine routine = it->second(argument);
  // The maker has already logged why it refused, so nothing more is reported.
  if (!routine) return {};
  // The registered key becomes the routine's name, which stopping by name compares against.
  return RoutineScheduler::Current().Start(*this, std::move(routine), it->first);
}

Routine RoutineHost::Refuse(std::string_view name, std::string_view why) const {
  Log::Error("routine '" + std::string(name) + "' on '" + Name() + "' not started: it " + std::string(why));
  return {};
}

void RoutineHost::StopRoutine(RoutineHandle handle) { RoutineScheduler::Current().Stop(handle, *this); }

void RoutineHost::StopRoutine(std::string_view name) { RoutineScheduler::Current().StopNamed(*this, name); }

void RoutineHost::StopAllRoutines() { RoutineScheduler::Current().StopAll(*this); }

}  // namespace platform
