// The stand-alone named event table.
#include "framework/core/SimpleEvent.h"

namespace qlFW {

void SimpleEvent::AddEvent(std::string_view eventName, Handler action) {
  auto it = dictEvent.find(eventName);
  if (it == dictEvent.end())
    it = dictEvent.emplace(std::string(eventName), HandlerList<const SimpleEventArgs&>()).first;
  it->second.Append(std::move(action));
}

void SimpleEvent::DeleteEvent(std::string_view eventName, const Handler& action) {
  // The name keeps its map entry even when this takes out its last handler.
  if (auto it = dictEvent.find(eventName); it != dictEvent.end()) it->second.RemoveLast(action);
}

void SimpleEvent::Invoke(std::string_view eventName, const SimpleEventArgs& eventArgs) const {
  if (auto it = dictEvent.find(eventName); it != dictEvent.end()) it->second.Invoke(eventArgs);
}

}  // namespace qlFW
