// The awaiters of routines: each hands the suspended frame to the routine's scheduler.
#include "platform/routine/Routine.h"

#include "platform/core/Log.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform {

// Here control moves between a routine's frames and its scheduler. Timed and condition waits file
// the suspended frame under the routine's slot and return to whoever resumed it, while nested
// starts and routine ends name the next frame to run directly, without waiting for a scheduler
// pass.
void RoutineTimedAwaiter::await_suspend(std::coroutine_handle<> suspended) const {
  promise->scheduler->BeginWait(promise->slot, suspended, kind, seconds);
}

void RoutineConditionAwaiter::await_suspend(std::coroutine_handle<> suspended) const {
  promise->scheduler->BeginConditionWait(promise->slot, suspended, &condition, wanted);
}

std::coroutine_handle<> RoutineNestedAwaiter::await_suspend(std::coroutine_handle<> suspended) {
  Routine::promise_type& nested = child.frame_.promise();
  // The nested routine borrows the outer one's slot, so its waits and any stop act on the
  // outermost routine.
  nested.scheduler = parent->scheduler;
  nested.slot = parent->slot;
  nested.continuation = suspended;
  return child.frame_;
}

void RoutineNestedAwaiter::await_resume() const {
  if (child && child.frame_.promise().error) std::rethrow_exception(child.frame_.promise().error);
}

std::coroutine_handle<> RoutineFinalAwaiter::await_suspend(Routine::Handle finished) const noexcept {
  std::coroutine_handle<> continuation = finished.promise().continuation;
  // An outermost routine has no continuation; the no-op handle then returns control to the
  // scheduler's resume call.
  return continuation ? continuation : std::noop_coroutine();
}

RoutineConditionAwaiter Routine::promise_type::await_transform(RoutineHandle other) {
  // Without this test the wait would never end, as the routine counts as running while it waits.
  if (scheduler->IsSameRoutine(slot, other)) {
    Log::Error("a routine cannot wait for itself to end; it goes on");
    return {this, {}, true};
  }
  return {this, [other] { return !other.IsRunning(); }, true};
}

}  // namespace platform
