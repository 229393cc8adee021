// A fixed pool of worker threads, started on first use and joined at exit.
#include "platform/tasks/Task.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

struct TaskHandle::State {
  std::mutex mutex;
  std::condition_variable cv;
  bool done = false;
};

bool TaskHandle::IsDone() const {
  if (!state_) return true;
  std::lock_guard lock(state_->mutex);
  return state_->done;
}

void TaskHandle::Wait() const {
  if (!state_) return;
  std::unique_lock lock(state_->mutex);
  state_->cv.wait(lock, [&] { return state_->done; });
}

namespace {

std::atomic<bool> oneAtATime{false};
std::atomic<bool> poolMade{false};

class WorkerPool {
 public:
  WorkerPool() {
    poolMade = true;
    unsigned n = oneAtATime ? 1u : std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < n; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~WorkerPool() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_) t.join();
  }
  void Push(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    cv_.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        cv_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, and nothing left
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

WorkerPool& Pool() {
  static WorkerPool pool;
  return pool;
}

std::thread::id& MainThreadId() {
  static std::thread::id id = std::this_thread::get_id();
  return id;
}

}  // namespace

TaskHandle Task::Run(std::function<void()> work) {
  MainThreadId();  // the first caller is taken as the main thread unless set before
  auto state = std::make_shared<TaskHandle::State>();
  Pool().Push([state, work = std::move(work)] {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Exception(e, "worker task");
    }
    {
      std::lock_guard lock(state->mutex);
      state->done = true;
    }
    state->cv.notify_all();
  });
  return TaskHandle(state);
}

bool Task::RunInOrder() {
  oneAtATime = true;
  return !poolMade;
}

void Task::Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool Task::IsMainThread() { return std::this_thread::get_id() == MainThreadId(); }
void Task::SetMainThread() { MainThreadId() = std::this_thread::get_id(); }

}  // namespace platform
