// A persistent component on which code that is not itself a component runs routines, so they
// live as long as the runner's object and not as long as the caller. Routines can be started as
// they are, or registered under a name and then started and stopped by that name.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/BehaviourSingleton.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineArgument.h"
#include "platform/routine/RoutineHandle.h"

namespace qlFW {

class RoutineRunner : public BehaviourSingleton<RoutineRunner> {
 public:
  platform::RoutineHandle DoRoutine(platform::Routine routine);

  // What a name starts: a routine without a value, or one taking a value of type V (numbers
  // convert between number types, text to std::string).
  void RegisterRoutine(std::string methodName, std::function<platform::Routine()> make);
  template <class V>
  void RegisterRoutine(std::string methodName, std::function<platform::Routine(V)> make);

  // An unknown name, or a value the routine cannot take, is logged and starts nothing.
  platform::RoutineHandle DoRoutine(std::string_view methodName);
  template <class V>
  platform::RoutineHandle DoRoutine(std::string_view methodName, V&& value);

  // Only routines running on the runner are stopped.
  void Stop(platform::RoutineHandle handle);
  // Every routine started on the runner under that name.
  void Stop(std::string_view methodName);
  void StopAll();

 private:
  // Makes the routine from its start value (nullptr: none); empty when refused.
  using Maker = std::function<platform::Routine(const std::any* value)>;

  platform::RoutineHandle StartNamed(std::string_view methodName, const std::any* value);
  platform::Routine Refuse(std::string_view methodName, std::string_view why) const;

  std::map<std::string, Maker, std::less<>> routines;
};

template <class V>
void RoutineRunner::RegisterRoutine(std::string methodName, std::function<platform::Routine(V)> make) {
  using Value = std::remove_cvref_t<V>;
  std::string name = methodName;
  routines[std::move(methodName)] = [this, name, make = std::move(make)](const std::any* value) {
    if (!value) return Refuse(name, "needs a value");
    std::optional<Value> given = platform::RoutineArgumentAs<Value>(*value);
    if (!given) return Refuse(name, "was given a value of another type");
    return make(std::move(*given));
  };
}

template <class V>
platform::RoutineHandle RoutineRunner::DoRoutine(std::string_view methodName, V&& value) {
  std::any argument(std::forward<V>(value));
  return StartNamed(methodName, &argument);
}

}  // namespace qlFW
