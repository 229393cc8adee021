// The named event bus. Untyped events carry nothing; typed events carry one value, and each
// payload type has its own table (EventListener<T>), so a handler only hears raises made with
// its own name and its own payload type. Handlers run synchronously inside the raise, in
// registration order; an exception from one skips the rest and reaches the raiser.
// Main thread only.
#pragma once
#include <functional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "framework/core/EventListener.h"
#include "framework/core/HandlerList.h"
#include "framework/core/NameMap.h"
#include "framework/core/Singleton.h"

namespace qlFW {

class EventManager : public Singleton<EventManager> {
 public:
  // ---- untyped: a handler registered twice runs twice ------------------------------------
  void RegisterEvent(std::string_view eventName, platform::Action<> action);
  // Takes out the last registration; the name stays known even when nothing is left.
  void RemoveEvent(std::string_view eventName, const platform::Action<>& action);
  void InvokeEvent(std::string_view eventName);

  // ---- typed: a handler registered twice under one name runs once ------------------------
  template <class T>
  void RegisterEvent(std::string_view eventName, platform::Action<T> action);
  template <class T>
  void RemoveEvent(std::string_view eventName, const platform::Action<T>& action);
  // Reaches nobody, and creates no table, while no handler of type T was ever registered.
  template <class T>
  void InvokeEvent(std::string_view eventName, const T& value);

  // Releases every typed table; the untyped handlers stay.
  void Clear();

  // Sees every raise before its handlers, heard or not, with the payload's type and value (both
  // null for an untyped event); for the debug view. An empty tap removes it.
  using Tap = std::function<void(std::string_view eventName, const std::type_info* payloadType, const void* payload)>;
  void SetTap(Tap tap) { tap_ = std::move(tap); }

 private:
  template <class T>
  bool HasListener() const {
    return dictListener.contains(typeid(T));
  }

  std::unordered_map<std::type_index, ISingleton*> dictListener;
  NameMap<HandlerList<>> localListener;
  Tap tap_;
};

template <class T>
void EventManager::RegisterEvent(std::string_view eventName, platform::Action<T> action) {
  EventListener<T>& listener = EventListener<T>::Instance();
  listener.RegisterEvent(eventName, std::move(action));
  dictListener.try_emplace(typeid(T), &listener);
}

template <class T>
void EventManager::RemoveEvent(std::string_view eventName, const platform::Action<T>& action) {
  if (HasListener<T>()) EventListener<T>::Instance().RemoveEvent(eventName, action);
}

template <class T>
void EventManager::InvokeEvent(std::string_view eventName, const T& value) {
  if (tap_) tap_(eventName, &typeid(T), &value);
  if (HasListener<T>()) EventListener<T>::Instance().InvokeEvent(eventName, value);
}

}  // namespace qlFW
