// The coroutine type of routines: step-wise procedures of a component that wait for frames,
// seconds, the end of the frame, a condition, another routine or an async operation.
//
// A Routine owns its coroutine frame until it is started on a host (RoutineHost::StartRoutine,
// RoutineScheduler::Start), which runs it at once up to its first wait, or until another routine
// awaits it, which runs it nested and goes on when it ends. An exception leaving a routine is
// logged and ends that routine (and the routines it is nested in), nothing else.
//
// Give a routine what it needs as parameters: a coroutine lambda's captures die with the lambda.
#pragma once
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/routine/RoutineHandle.h"
#include "platform/routine/RoutineWaits.h"

namespace platform {

class RoutineScheduler;

// Anything that reports its own completion: scene loads, worker tasks, web requests.
template <class Op>
concept AsyncOperation = requires(const Op& op) {
  { op.IsDone() } -> std::convertible_to<bool>;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      frame_ = std::exchange(other.frame_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(frame_); }

 private:
  friend class RoutineScheduler;
  friend struct RoutineNestedAwaiter;
  explicit Routine(Handle frame) : frame_(frame) {}
  Handle Release() { return std::exchange(frame_, {}); }
  void Reset() {
    if (frame_) std::exchange(frame_, {}).destroy();
  }

  Handle frame_;
};

// ---- awaiters: how each wait hands the suspended routine to its scheduler -----------------

enum class RoutineWaitKind : uint8_t { None, Frame, ScaledSeconds, RealSeconds, EndOfFrame, Condition };

struct RoutineTimedAwaiter {
  Routine::promise_type* promise;
  RoutineWaitKind kind;
  float seconds;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> suspended) const;
  void await_resume() const noexcept {}
};

// Lives in the routine's frame while it waits; the scheduler reads the condition from here.
struct RoutineConditionAwaiter {
  Routine::promise_type* promise;
  std::function<bool()> condition;  // empty: nothing to wait for
  bool wanted;

  bool await_ready() const { return !condition || condition() == wanted; }
  void await_suspend(std::coroutine_handle<> suspended) const;
  void await_resume() const noexcept {}
};

struct RoutineNestedAwaiter {
  Routine::promise_type* parent;
  Routine child;

  bool await_ready() const noexcept { return !child; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> suspended);
  // Passes on an exception that ended the nested routine.
  void await_resume() const;
};

struct RoutineFinalAwaiter {
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Routine::Handle finished) const noexcept;
  void await_resume() const noexcept {}
};

struct Routine::promise_type {
  RoutineScheduler* scheduler = nullptr;  // set when started or nested
  uint32_t slot = 0;                      // the scheduler's record of the outermost routine
  std::coroutine_handle<> continuation;   // the routine this one is nested in
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  RoutineFinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() { error = std::current_exception(); }

  RoutineTimedAwaiter await_transform(NextFrame) { return {this, RoutineWaitKind::Frame, 0}; }
  RoutineTimedAwaiter await_transform(WaitForSeconds w) { return {this, RoutineWaitKind::ScaledSeconds, w.seconds}; }
  RoutineTimedAwaiter await_transform(WaitForSecondsRealtime w) {
    return {this, RoutineWaitKind::RealSeconds, w.seconds};
  }
  RoutineTimedAwaiter await_transform(WaitForEndOfFrame) { return {this, RoutineWaitKind::EndOfFrame, 0}; }
  RoutineConditionAwaiter await_transform(WaitUntil w) { return {this, std::move(w.predicate), true}; }
  RoutineConditionAwaiter await_transform(WaitWhile w) { return {this, std::move(w.predicate), false}; }
  RoutineNestedAwaiter await_transform(Routine&& nested) { return {this, std::move(nested)}; }
  // Waits until that routine has ended (at once when it is not running).
  RoutineConditionAwaiter await_transform(RoutineHandle other);

  template <class Op>
  requires AsyncOperation<Op> RoutineConditionAwaiter await_transform(const std::shared_ptr<Op>& op) {
    if (!op) return {this, {}, true};
    return {this, [op] { return static_cast<bool>(op->IsDone()); }, true};
  }
  // An operation held elsewhere is watched in place; a temporary one is kept by the wait.
  template <class Op>
  requires AsyncOperation<std::remove_cvref_t<Op>> RoutineConditionAwaiter await_transform(Op&& op) {
    if constexpr (std::is_lvalue_reference_v<Op>) {
      auto* watched = &op;
      return {this, [watched] { return static_cast<bool>(watched->IsDone()); }, true};
    } else {
      return {this, [kept = std::move(op)] { return static_cast<bool>(kept.IsDone()); }, true};
    }
  }
};

}  // namespace platform
