// A handle to a started routine. It stays safe after the routine has ended (and after its
// engine is gone): it then reads as not running and stopping it does nothing.
#pragma once
#include <cstdint>

namespace platform {

class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  void Stop() const;
  // True for a handle that never named a routine (a refused start, a default value).
  bool Empty() const { return owner_ == 0; }

  bool operator==(const RoutineHandle&) const = default;

 private:
  friend class RoutineScheduler;
  RoutineHandle(uint32_t owner, uint32_t index, uint32_t generation)
      : owner_(owner), index_(index), generation_(generation) {}

  uint32_t owner_ = 0;  // the scheduler's id; 0 for an empty handle
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace platform
