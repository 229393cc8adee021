// Base of the frame-driven timers. A timer is held once created, running once started, done once
// stopped (and can be started again). Times are the game clock, in seconds since start.
// Timers are shared: the timer manager keeps the ones it holds or runs, the creator may keep one
// to stop or restart it. Main thread only.
#pragma once
#include <memory>

namespace qlFW {

class TimerBase : public std::enable_shared_from_this<TimerBase> {
 public:
  virtual ~TimerBase() = default;

  // Starts the clock from now and hands the timer to the running list; answers the timer.
  virtual TimerBase& StartRun();
  // Takes the timer off the running list; it does not go back to the held ones.
  virtual void Stop();
  // One tick at game-clock time `time`.
  virtual void Run(float time) = 0;

 protected:
  TimerBase() = default;
  // Registers a newly made timer with the manager as held.
  static void Hold(std::shared_ptr<TimerBase> timer);

  float StartTime = 0;
};

}  // namespace qlFW
