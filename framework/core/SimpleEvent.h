// A stand-alone table of named events whose handlers take an argument record. A handler added
// twice runs twice; deleting takes out its last addition. Main thread only.
#pragma once
#include <string_view>

#include "framework/core/HandlerList.h"
#include "framework/core/NameMap.h"
#include "framework/core/SimpleEventArgs.h"

namespace qlFW {

class SimpleEvent {
 public:
  using Handler = platform::Action<const SimpleEventArgs&>;

  void AddEvent(std::string_view eventName, Handler action);
  void DeleteEvent(std::string_view eventName, const Handler& action);
  void Invoke(std::string_view eventName, const SimpleEventArgs& eventArgs) const;

 private:
  NameMap<HandlerList<const SimpleEventArgs&>> dictEvent;
};

}  // namespace qlFW
