// The typed half of the named event bus: one table per payload type T, from event name to its
// handlers in registration order. A handler registered twice under one name is kept once.
// Main thread only.
#pragma once
#include <string_view>

#include "framework/core/HandlerList.h"
#include "framework/core/NameMap.h"
#include "framework/core/Singleton.h"

namespace qlFW {

template <class T>
class EventListener : public Singleton<EventListener<T>> {
 public:
  void RegisterEvent(std::string_view eventName, platform::Action<T> action) {
    auto it = eventDict.find(eventName);
    if (it == eventDict.end()) it = eventDict.emplace(std::string(eventName), HandlerList<T>()).first;
    if (!it->second.Contains(action)) it->second.Append(std::move(action));
  }

  // The name's (possibly empty) list stays.
  void RemoveEvent(std::string_view eventName, const platform::Action<T>& action) {
    if (auto it = eventDict.find(eventName); it != eventDict.end()) it->second.RemoveFirst(action);
  }

  void InvokeEvent(std::string_view eventName, const T& value) {
    if (auto it = eventDict.find(eventName); it != eventDict.end()) it->second.Invoke(value);
  }

  // Empties the table and releases it: the next Instance() is a new, empty table.
  void Dispose() override {
    eventDict.clear();
    Singleton<EventListener<T>>::Dispose();
  }

 private:
  NameMap<HandlerList<T>> eventDict;
};

}  // namespace qlFW
