// A repeating timer with an end: a mark every `interval` seconds (at most one per frame, the
// remainder kept so marks do not drift) reported with the seconds since start, and an end call
// with the clock time once `duration` has passed.
#pragma once
#include <memory>

#include "framework/core/TimerBase.h"
#include "framework/core/TimerCallBack.h"

namespace qlFW {

class TimerInterval : public TimerBase {
 public:
  // A new timer, held by the timer manager until started.
  static std::shared_ptr<TimerInterval> Create(float interval, float duration, TimerCallBack intervalCallback,
                                               TimerCallBack endCallBack);

  TimerBase& StartRun() override;
  void Run(float time) override;

 private:
  TimerInterval(float interval, float duration, TimerCallBack intervalCallback, TimerCallBack endCallBack)
      : interval(interval),
        duration(duration),
        intervalCallback(std::move(intervalCallback)),
        endCallBack(std::move(endCallBack)) {}

  float interval;
  float duration;
  TimerCallBack intervalCallback;
  TimerCallBack endCallBack;
  float intelvalOffset = 0;
  float durationOffset = 0;
  float intelvalStartTime = 0;
};

}  // namespace qlFW
