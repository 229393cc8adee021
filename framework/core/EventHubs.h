// The typed event hub: events keyed by enumeration values, handlers of zero to eight typed
// arguments. Several signatures can live under one key; a raise reaches only the handlers whose
// argument types are exactly those of the raise. A handler added twice runs twice.
// Main thread only.
#pragma once
#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/core/EventKey.h"
#include "framework/core/HandlerList.h"
#include "framework/core/Singleton.h"

namespace qlFW {

class EventHubs : public Singleton<EventHubs> {
 public:
  static constexpr size_t kMaxArguments = 8;

  template <class... A>
  void AddEvent(EventKey eventName, platform::Action<A...> action);
  // Takes out the last addition; a signature left without handlers goes, and so does a key left
  // without signatures.
  template <class... A>
  void RemoveEvent(EventKey eventName, const platform::Action<A...>& action);
  // The argument types select the signature: an int reaches action(int), never action(float).
  // Name the types to convert on the way (Invoke<std::string>(key, "text")).
  template <class... A>
  void Invoke(EventKey eventName, const A&... args);

 private:
  // The handlers of one signature under one key.
  struct Signature {
    std::type_index type;
    std::shared_ptr<void> handlers;  // a HandlerList<A...>
  };
  using SignatureList = std::vector<Signature>;

  template <class... A>
  static std::type_index SignatureOf() {
    return typeid(platform::Action<A...>);
  }

  std::unordered_map<EventKey, SignatureList, EventKeyHash> eventDict;
};

template <class... A>
void EventHubs::AddEvent(EventKey eventName, platform::Action<A...> action) {
  static_assert(sizeof...(A) <= kMaxArguments, "hub handlers take at most eight arguments");
  if (!action) return;
  SignatureList& signatures = eventDict[eventName];
  auto it = std::find_if(signatures.begin(), signatures.end(),
                         [](const Signature& s) { return s.type == SignatureOf<A...>(); });
  if (it == signatures.end())
    it = signatures.insert(signatures.end(), Signature{SignatureOf<A...>(), std::make_shared<HandlerList<A...>>()});
  static_cast<HandlerList<A...>*>(it->handlers.get())->Append(std::move(action));
}

template <class... A>
void EventHubs::RemoveEvent(EventKey eventName, const platform::Action<A...>& action) {
  auto key = eventDict.find(eventName);
  if (key == eventDict.end()) return;
  SignatureList& signatures = key->second;
  auto it = std::find_if(signatures.begin(), signatures.end(),
                         [](const Signature& s) { return s.type == SignatureOf<A...>(); });
  if (it == signatures.end()) return;
  auto* handlers = static_cast<HandlerList<A...>*>(it->handlers.get());
  handlers->RemoveLast(action);
  if (handlers->Empty()) signatures.erase(it);
  if (signatures.empty()) eventDict.erase(key);
}

template <class... A>
void EventHubs::Invoke(EventKey eventName, const A&... args) {
  static_assert(sizeof...(A) <= kMaxArguments, "hub events carry at most eight arguments");
  auto key = eventDict.find(eventName);
  if (key == eventDict.end()) return;
  for (const Signature& s : key->second)
    if (s.type == SignatureOf<A...>()) {
      // Held while the handlers run: one of them may remove the last handler of this signature.
      std::shared_ptr<void> keep = s.handlers;
      static_cast<HandlerList<A...>*>(keep.get())->Invoke(args...);
      return;
    }
}

}  // namespace qlFW
