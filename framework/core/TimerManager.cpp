// The timer manager.
#include "framework/core/TimerManager.h"

#include <algorithm>

#include "platform/core/Time.h"

namespace qlFW {
namespace {

void RemoveFirst(std::vector<std::shared_ptr<TimerBase>>& list, const TimerBase& tb) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.get() == &tb; });
  if (it != list.end()) list.erase(it);
}

}  // namespace

void TimerManager::Add(std::shared_ptr<TimerBase> tb) { holdList.push_back(std::move(tb)); }

void TimerManager::StartRun(std::shared_ptr<TimerBase> tb) {
  RemoveFirst(holdList, *tb);
  runList.push_back(std::move(tb));
}

void TimerManager::Stop(const TimerBase& tb) { RemoveFirst(runList, tb); }

void TimerManager::OnFrame() {
  if (runList.empty()) return;
  const float now = platform::Time::TimeSinceStart();
  // The copy also keeps a timer alive while its own callback stops it.
  std::vector<std::shared_ptr<TimerBase>> ticking = runList;
  for (auto& timer : ticking) timer->Run(now);
}

}  // namespace qlFW
