// An ordered list of event handlers that a raise walks as it stood when the raise began: handlers
// may add or remove entries (or clear a whole table) while they run. Changes copy the list and a
// raise only shares it, so raising costs no allocation however many handlers there are.
#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/delegate/Delegate.h"

namespace qlFW {

template <class... Args>
class HandlerList {
 public:
  using Handler = platform::Action<Args...>;

  void Append(Handler handler) {
    if (!handler) return;
    Change([&](std::vector<Handler>& list) { list.push_back(std::move(handler)); });
  }
  bool RemoveFirst(const Handler& handler) { return RemoveAt(Find(handler)); }
  bool RemoveLast(const Handler& handler) {
    if (!entries_) return false;
    auto it = std::find(entries_->rbegin(), entries_->rend(), handler);
    return RemoveAt(it == entries_->rend() ? Npos : static_cast<size_t>(entries_->rend() - it - 1));
  }
  bool Contains(const Handler& handler) const { return Find(handler) != Npos; }
  bool Empty() const { return !entries_ || entries_->empty(); }
  size_t Count() const { return entries_ ? entries_->size() : 0; }

  // Every handler in order; an exception from one skips the rest and reaches the caller.
  template <class... CallArgs>
  void Invoke(CallArgs&&... args) const {
    std::shared_ptr<const std::vector<Handler>> walked = entries_;
    if (!walked) return;
    for (const Handler& h : *walked) h(args...);
  }

 private:
  static constexpr size_t Npos = static_cast<size_t>(-1);

  size_t Find(const Handler& handler) const {
    if (!entries_) return Npos;
    auto it = std::find(entries_->begin(), entries_->end(), handler);
    return it == entries_->end() ? Npos : static_cast<size_t>(it - entries_->begin());
  }
  bool RemoveAt(size_t index) {
    if (index == Npos) return false;
    Change([&](std::vector<Handler>& list) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(index)); });
    return true;
  }
  template <class F>
  void Change(F&& change) {
    auto copy = entries_ ? std::make_shared<std::vector<Handler>>(*entries_) : std::make_shared<std::vector<Handler>>();
    change(*copy);
    entries_ = std::move(copy);
  }

  std::shared_ptr<const std::vector<Handler>> entries_;
};

}  // namespace qlFW
