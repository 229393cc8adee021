// The component base of everything that runs routines: start a routine, or one registered by
// name (with or without a value), stop one by handle or by name, or stop them all. Routines
// started here live as long as this component's object stays active; see RoutineScheduler.
#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineArgument.h"
#include "platform/routine/RoutineHandle.h"

namespace platform {

class RoutineHost : public Component {
 public:
  RoutineHandle StartRoutine(Routine routine);
  // A routine registered under `name`; an unknown name or a wrong value is logged and refused.
  RoutineHandle StartRoutine(std::string_view name);
  template <class V>
  RoutineHandle StartRoutine(std::string_view name, V&& value) {
    std::any argument(std::forward<V>(value));
    return StartNamed(name, &argument);
  }

  // Only routines running on this component are stopped.
  void StopRoutine(RoutineHandle handle);
  // Every routine started here under `name`.
  void StopRoutine(std::string_view name);
  // Every routine running on this component, whoever started it.
  void StopAllRoutines();

 protected:
  template <class C>
  void RegisterRoutine(std::string name, Routine (C::*method)());
  template <class C, class V>
  void RegisterRoutine(std::string name, Routine (C::*method)(V));

 private:
  // Makes the routine from the value it was started with (nullptr: none); empty when refused.
  using Maker = std::function<Routine(const std::any* argument)>;

  RoutineHandle StartNamed(std::string_view name, const std::any* argument);
  Routine Refuse(std::string_view name, std::string_view why) const;

  std::map<std::string, Maker, std::less<>> namedRoutines_;
};

template <class C>
void RoutineHost::RegisterRoutine(std::string name, Routine (C::*method)()) {
  static_assert(std::is_base_of_v<RoutineHost, C>);
  namedRoutines_[name] = [this, method, name](const std::any* argument) -> Routine {
    if (argument) return Refuse(name, "takes no value");
    return (static_cast<C*>(this)->*method)();
  };
}

template <class C, class V>
void RoutineHost::RegisterRoutine(std::string name, Routine (C::*method)(V)) {
  static_assert(std::is_base_of_v<RoutineHost, C>);
  using Value = std::remove_cvref_t<V>;
  namedRoutines_[name] = [this, method, name](const std::any* argument) -> Routine {
    if (!argument) return Refuse(name, "needs a value");
    std::optional<Value> value = RoutineArgumentAs<Value>(*argument);
    if (!value) return Refuse(name, "was given a value of another type");
    return (static_cast<C*>(this)->*method)(std::move(*value));
  };
}

}  // namespace platform
