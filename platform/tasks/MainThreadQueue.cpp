// The main-thread hand-back queue.
#include "platform/tasks/MainThreadQueue.h"

#include "platform/core/Log.h"

namespace platform {

MainThreadQueue::MainThreadQueue(Engine& engine) {
  engine.AddStage(FrameStage::Input, kStageOrder, [this] { RunPending(); });
}

MainThreadQueue::Poster MainThreadQueue::CurrentPoster() { return Engine::Current().Service<MainThreadQueue>().GetPoster(); }

MainThreadQueue::Poster MainThreadQueue::GetPoster() const {
  Poster p;
  p.queue_ = queue_;
  return p;
}

void MainThreadQueue::Poster::operator()(std::function<void()> work) const {
  if (auto q = queue_.lock()) {
    std::lock_guard lock(q->mutex);
    q->items.push_back(std::move(work));
  }
}

void MainThreadQueue::RunPending() {
  // Only what was posted before this frame began runs now; later posts wait a frame.
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(queue_->mutex);
    batch.swap(queue_->items);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Exception(e, "main-thread work");
    }
  }
}

}  // namespace platform
