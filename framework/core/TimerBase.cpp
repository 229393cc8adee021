// Timer start and stop through the timer manager.
#include "framework/core/TimerBase.h"

#include "framework/core/TimerManager.h"
#include "platform/core/Time.h"

namespace qlFW {

TimerBase& TimerBase::StartRun() {
  StartTime = platform::Time::TimeSinceStart();
  TimerManager::Instance().StartRun(shared_from_this());
  return *this;
}

void TimerBase::Stop() { TimerManager::Instance().Stop(*this); }

void TimerBase::Hold(std::shared_ptr<TimerBase> timer) { TimerManager::Instance().Add(std::move(timer)); }

}  // namespace qlFW
