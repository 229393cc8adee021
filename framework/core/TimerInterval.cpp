// The repeating timer.
#include "framework/core/TimerInterval.h"

#include <cmath>

namespace qlFW {

// Run keeps two clocks: one from StartTime for the end, one from the last interval mark for the
// repeats. StartRun resets both.
std::shared_ptr<TimerInterval> TimerInterval::Create(float interval, float duration, TimerCallBack intervalCallback,
                                                     TimerCallBack endCallBack) {
  std::shared_ptr<TimerInterval> timer(
      new TimerInterval(interval, duration, std::move(intervalCallback), std::move(endCallBack)));
  Hold(timer);
  return timer;
}

TimerBase& TimerInterval::StartRun() {
  TimerBase::StartRun();
  // Without this a restarted timer would measure its first interval from a mark of the previous
  // run.
  intelvalStartTime = StartTime;
  return *this;
}

void TimerInterval::Run(float time) {
  intelvalOffset = time - intelvalStartTime;
  durationOffset = time - StartTime;
  if (interval <= intelvalOffset) {
    if (intervalCallback) intervalCallback(durationOffset);
    // Moves to the last whole mark: with interval 1, mark 0 and time 2.3 the new mark is 2.0,
    // after a single callback.
    intelvalStartTime = time - std::fmod(intelvalOffset, interval);
  }
  if (durationOffset >= duration) {
    if (endCallBack) endCallBack(time);
    Stop();
  }
}

}  // namespace qlFW
