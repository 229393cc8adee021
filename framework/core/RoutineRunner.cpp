// The shared routine runner, forwarding to the engine's routine scheduler.
#include "framework/core/RoutineRunner.h"

#include "platform/core/Log.h"
#include "platform/routine/RoutineScheduler.h"

namespace qlFW {

using platform::RoutineHandle;
using platform::RoutineScheduler;

// Starts without a name, so Stop by name is not the way to end it; keep the handle or use StopAll.
RoutineHandle RoutineRunner::DoRoutine(platform::Routine routine) {
  return RoutineScheduler::Current().Start(*this, std::move(routine));
}

// Stores a maker, not a routine, so each start by name calls it for a new one. Registering a name
// again replaces its maker; routines already started are not stopped here.
void RoutineRunner::RegisterRoutine(std::string methodName, std::function<platform::Routine()> make) {
  std::string name = methodName;
  routines[std::move(methodName)] = [this, name, make = std::move(make)](const std::any* value) {
    if (value) return Refuse(name, "takes no value");
    return make();
  };
}

RoutineHandle RoutineRunner::DoRoutine(std::string_view methodName) { return StartNamed(methodName, nullptr); }

// Both named overloads of DoRoutine end here; a null value means none was given, which the stored
// maker checks before building anything.
RoutineHandle RoutineRunner::StartNamed(std::string_view methodName, const std::any* value) {
  auto it = routines.find(methodName);
  if (it == routines.end()) {
    Refuse(methodName, "is not registered");
    return {};
  }
  platform::Routine routine = it->second(value);
  // Empty after a refusal, which the maker has already logged, or when the registered function
  // itself returned an empty routine.
  if (!routine) return {};
  // Passing the registered name along is what lets Stop find the routine by it.
  return RoutineScheduler::Current().Start(*this, std::move(routine), it->first);
}

platform::Routine RoutineRunner::Refuse(std::string_view methodName, std::string_view why) const {
  platform::Log::Error("routine '" + std::string(methodName) + "' on the routine runner not started: it " +
                       std::string(why));
  return {};
}

void RoutineRunner::Stop(RoutineHandle handle) { RoutineScheduler::Current().Stop(handle, *this); }

void RoutineRunner::Stop(std::string_view methodName) { RoutineScheduler::Current().StopNamed(*this, methodName); }

void RoutineRunner::StopAll() { RoutineScheduler::Current().StopAll(*this); }

}  // namespace qlFW
