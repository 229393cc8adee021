// Ticks the running timers once a frame against the game clock. The frame works on a copy of
// the running list: timers started or stopped by a callback take effect from the next frame.
#pragma once
#include <memory>
#include <vector>

#include "framework/core/BehaviourSingleton.h"
#include "framework/core/TimerBase.h"

namespace qlFW {

class TimerManager : public BehaviourSingleton<TimerManager> {
 public:
  // A newly made timer, held until started.
  void Add(std::shared_ptr<TimerBase> tb);
  // Moves the timer from the held list (when it is there) to the end of the running list.
  // Starting a running timer again runs it twice a frame until it is stopped twice.
  void StartRun(std::shared_ptr<TimerBase> tb);
  // Takes one entry of the timer off the running list.
  void Stop(const TimerBase& tb);

  size_t HeldCount() const { return holdList.size(); }
  size_t RunningCount() const { return runList.size(); }

 protected:
  void OnFrame() override;

 private:
  std::vector<std::shared_ptr<TimerBase>> runList;
  std::vector<std::shared_ptr<TimerBase>> holdList;
};

}  // namespace qlFW
