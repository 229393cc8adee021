// An ordered list of actions: Add appends, Remove takes out the last occurrence of an equal
// action, Invoke calls every entry in order. Handlers may add or remove entries while it runs;
// the call works on the list as it stood when the call began.
#pragma once
#include <algorithm>
#include <vector>

#include "platform/delegate/Delegate.h"

namespace platform {

template <class... Args>
class MulticastAction {
 public:
  void Add(Action<Args...> a) {
    if (a) entries_.push_back(std::move(a));
  }
  bool Remove(const Action<Args...>& a) {
    auto it = std::find(entries_.rbegin(), entries_.rend(), a);
    if (it == entries_.rend()) return false;
    entries_.erase(std::next(it).base());
    return true;
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  size_t Count() const { return entries_.size(); }
  bool Contains(const Action<Args...>& a) const {
    return std::find(entries_.begin(), entries_.end(), a) != entries_.end();
  }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    if (entries_.size() == 1) {  // the common case: no snapshot needed beyond one copy
      Action<Args...> only = entries_.front();
      only(args...);
      return;
    }
    std::vector<Action<Args...>> snapshot = entries_;
    for (auto& e : snapshot) e(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }
  MulticastAction& operator+=(Action<Args...> a) {
    Add(std::move(a));
    return *this;
  }
  MulticastAction& operator-=(const Action<Args...>& a) {
    Remove(a);
    return *this;
  }

 private:
  std::vector<Action<Args...>> entries_;
};

}  // namespace platform
