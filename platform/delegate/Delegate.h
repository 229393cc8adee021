// Callables with identity. Two delegates are equal when they call the same method on the same
// target (or the same free function), or when one is a copy of the other; every delegate made
// from a lambda or other function object gets an identity of its own. Handler lists use this to
// find what to remove.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

template <class Sig>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  // A method on a target, also one the target's class inherits. The target must outlive the
  // delegate (components use Ref guards).
  template <class T, class C>
  requires std::is_base_of_v<C, T> Delegate(T* target, R (C::*method)(Args...))
      : Delegate(static_cast<C*>(target), method, 0) {}
  template <class T, class C>
  requires std::is_base_of_v<C, T> Delegate(const T* target, R (C::*method)(Args...) const)
      : Delegate(static_cast<const C*>(target), method, 0) {}

  // A free function: its address is its identity.
  Delegate(R (*function)(Args...)) : fn_(function) {  // NOLINT: implicit like a function name
    std::memcpy(key_.data(), &function, sizeof(function));
  }

  // Any other callable: a fresh identity.
  template <class F>
  requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::decay_t<F>, Delegate> &&
           !std::is_pointer_v<std::decay_t<F>>) Delegate(F&& f)
      : fn_(std::forward<F>(f)) {  // NOLINT: implicit so lambdas pass where a delegate goes
    uint64_t id = NextId();
    std::memcpy(key_.data(), &id, sizeof(id));
    lambda_ = true;
  }

  R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
  R Invoke(Args... args) const { return fn_(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(fn_); }
  const void* Target() const { return target_; }

  bool operator==(const Delegate& o) const {
    if (!fn_ || !o.fn_) return !fn_ && !o.fn_;
    return target_ == o.target_ && lambda_ == o.lambda_ && key_ == o.key_;
  }

 private:
  using Key = std::array<unsigned char, 16>;

  // The target as the method's own class sees it, so both ways of naming one method are equal.
  template <class C, class M>
  Delegate(C* target, M method, int)
      : target_(target), fn_([target, method](Args... a) -> R { return (target->*method)(std::forward<Args>(a)...); }) {
    static_assert(sizeof(method) <= sizeof(Key));
    std::memcpy(key_.data(), &method, sizeof(method));
  }

  static uint64_t NextId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
  }

  const void* target_ = nullptr;
  Key key_{};
  bool lambda_ = false;
  std::function<R(Args...)> fn_;
};

template <class... Args>
using Action = Delegate<void(Args...)>;

template <class R, class... Args>
using Func = Delegate<R(Args...)>;

}  // namespace platform
