// The untyped half of the named event bus, and releasing the typed tables.
#include "framework/core/EventManager.h"

namespace qlFW {

void EventManager::RegisterEvent(std::string_view eventName, platform::Action<> action) {
  auto it = localListener.find(eventName);
  if (it == localListener.end()) it = localListener.emplace(std::string(eventName), HandlerList<>()).first;
  it->second.Append(std::move(action));
}

void EventManager::RemoveEvent(std::string_view eventName, const platform::Action<>& action) {
  if (auto it = localListener.find(eventName); it != localListener.end()) it->second.RemoveLast(action);
}

void EventManager::InvokeEvent(std::string_view eventName) {
  if (tap_) tap_(eventName, nullptr, nullptr);
  if (auto it = localListener.find(eventName); it != localListener.end()) it->second.Invoke();
}

void EventManager::Clear() {
  // Moved out first: a table's release must not find itself in a map being emptied.
  auto listeners = std::move(dictListener);
  dictListener.clear();
  for (auto& [type, listener] : listeners) listener->Dispose();
}

}  // namespace qlFW
