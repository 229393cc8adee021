// The main-thread hand-back queue.
#include "platform/tasks/MainThreadQueue.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Log.h"

namespace platform {

MainThreadQueue::MainThreadQueue(Engine& engine) : engine_(engine) {
  engine.AddStage(FrameStage::Input, kStageOrder, [this] { RunPending(); });
}

// Sleeping workers would otherwise wait for frames that never come.
MainThreadQueue::~MainThreadQueue() {
  // Releasing also sets the frame time to infinity, so later Sleep calls fall back to real time
  // instead of waiting for a frame.
  if (Task::LockedToFrames()) Task::ReleaseSleepers();
}

MainThreadQueue::Poster MainThreadQueue::CurrentPoster() {
  return Engine::Current().Service<MainThreadQueue>().GetPoster();
}

MainThreadQueue::Poster MainThreadQueue::GetPoster() const {
  Poster p;
  p.queue_ = queue_;
  return p;
}

// Locking the weak pointer keeps the queue alive until the notification is done, even if the
// engine goes away meanwhile. The tag is taken here, on the posting thread, because its task and
// post counters are thread-local.
void MainThreadQueue::Poster::operator()(std::function<void()> work) const {
  if (auto q = queue_.lock()) {
    {
      std::lock_guard lock(q->mutex);
      q->items.push_back({Task::NextPostTag(), std::move(work)});
    }
    q->posted.notify_all();
  }
}

void MainThreadQueue::RunPending() {
  // Only what was posted before this batch began runs now; later posts wait a frame.
  if (Task::LockedToFrames()) Task::SettleFrame(engine_.GetClock().realtimeSinceStartup);
  std::deque<Item> batch;
  {
    std::lock_guard lock(queue_->mutex);
    if (limit_ && *limit_ < queue_->items.size()) {
      auto end = queue_->items.begin() + static_cast<std::ptrdiff_t>(*limit_);
      batch.assign(std::make_move_iterator(queue_->items.begin()), std::make_move_iterator(end));
      queue_->items.erase(queue_->items.begin(), end);
    } else {
      batch.swap(queue_->items);
    }
  }
  limit_.reset();
  ranLastRun_ = batch.size();
  // The order they came back in is the workers' speed; the order their tasks began in is the run's.
  std::stable_sort(batch.begin(), batch.end(), [](const Item& a, const Item& b) { return a.tag < b.tag; });
  for (Item& item : batch) {
    try {
      item.work();
    } catch (const std::exception& e) {
      Log::Exception(e, "main-thread work");
    }
  }
}

// A count already reached returns at once, and a timeout checks the count a last time for the
// answer.
bool MainThreadQueue::WaitUntilWaiting(size_t count, double timeoutSeconds) const {
  std::unique_lock lock(queue_->mutex);
  return queue_->posted.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                                 [&] { return queue_->items.size() >= count; });
}

}  // namespace platform
