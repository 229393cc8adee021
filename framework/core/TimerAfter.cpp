// The one-shot timer.
#include "framework/core/TimerAfter.h"

namespace qlFW {

// Run measures from StartTime, so the duration counts from StartRun and not from creation.
std::shared_ptr<TimerAfter> TimerAfter::Create(float duration, TimerCallBack callback) {
  std::shared_ptr<TimerAfter> timer(new TimerAfter(duration, std::move(callback)));
  Hold(timer);
  return timer;
}

void TimerAfter::Run(float time) {
  durationOffset = time - StartTime;
  if (duration > durationOffset) return;
  if (callback) callback(time);
  // Runs after the callback: if that restarted the timer, two entries are listed and this removes
  // the older one.
  Stop();
}

}  // namespace qlFW
