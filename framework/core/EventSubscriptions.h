// Handlers on the named event bus that leave it together: each On() registers its handler with
// the bus and remembers how to take it out again; Clear(), or the holder's end, takes every one
// out (as RemoveEvent does: the last registration of each). A component holds one as a member,
// so its handlers go when it does, without a list of removals mirroring its registrations.
// Main thread only, as the bus.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/EventManager.h"

namespace qlFW {

class EventSubscriptions {
 public:
  EventSubscriptions() = default;
  EventSubscriptions(const EventSubscriptions&) = delete;
  EventSubscriptions& operator=(const EventSubscriptions&) = delete;
  ~EventSubscriptions() { Clear(); }

  void On(std::string_view eventName, platform::Action<> action) {
    EventManager::Instance().RegisterEvent(eventName, action);
    removals_.push_back(
        [name = std::string(eventName), action] { EventManager::Instance().RemoveEvent(name, action); });
  }

  template <class T>
  void On(std::string_view eventName, platform::Action<T> action) {
    EventManager::Instance().RegisterEvent<T>(eventName, action);
    removals_.push_back(
        [name = std::string(eventName), action] { EventManager::Instance().RemoveEvent<T>(name, action); });
  }

  // Takes out every handler, the latest first.
  void Clear() {
    std::vector<std::function<void()>> removals = std::move(removals_);
    removals_.clear();
    for (auto it = removals.rbegin(); it != removals.rend(); ++it) (*it)();
  }

  bool Empty() const { return removals_.empty(); }

 private:
  std::vector<std::function<void()>> removals_;
};

}  // namespace qlFW
