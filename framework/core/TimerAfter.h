// A one-shot timer: calls back with the clock time on the first tick at least `duration`
// seconds after it was started, then stops.
#pragma once
#include <memory>

#include "framework/core/TimerBase.h"
#include "framework/core/TimerCallBack.h"

namespace qlFW {

class TimerAfter : public TimerBase {
 public:
  // A new timer, held by the timer manager until started.
  static std::shared_ptr<TimerAfter> Create(float duration, TimerCallBack callback);

  void Run(float time) override;

 private:
  TimerAfter(float duration, TimerCallBack callback) : duration(duration), callback(std::move(callback)) {}

  float duration;
  float durationOffset = 0;
  TimerCallBack callback;
};

}  // namespace qlFW
