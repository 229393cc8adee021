// Two fixed pools of worker threads, started on first use and joined at exit: one for the work
// frames take results from, one for work outside the frames (decodes nobody waits for, network
// peers), so that a frame's work never queues behind outside work. And the frame lock that ties
// the frames' tasks' sleeps and results to the frames of a fixed-step run.
#include "platform/tasks/Task.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <list>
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
std::atomic<bool> poolStopping{false};

class WorkerPool {
 public:
  explicit WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  }
  ~WorkerPool() {
    poolStopping = true;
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

unsigned Workers(unsigned most) { return std::max(2u, std::min(most, std::thread::hardware_concurrency())); }

// An outside task's time depends on the world, so it neither counts for the frames nor keeps their
// tasks waiting for a worker: in order or not, it has workers of its own. Both pools start at the
// first task, eight workers in all at the most: the browser build starts its threads ahead, a
// fixed number, and starts no thread a worker asks for until the page's thread is free again.
struct WorkerPools {
  WorkerPools() : frames(oneAtATime ? 1u : Workers(5)), outside(Workers(3)) { poolMade = true; }
  WorkerPool frames, outside;
};

WorkerPools& Pools() {
  static WorkerPools pools;
  return pools;
}

std::thread::id& MainThreadId() {
  static std::thread::id id = std::this_thread::get_id();
  return id;
}

// ---- the frame lock ----------------------------------------------------------------------

struct Sleeper {
  double wake;
  bool released = false;
};

struct FrameLock {
  std::mutex mutex;
  std::condition_variable changed;
  std::atomic<bool> on{false};
  double now = 0;
  int active = 0;  // tasks queued or running, not asleep
  uint64_t nextTask = 1;
  std::list<Sleeper*> sleepers;
  bool warned = false;
};

FrameLock& Lock() {
  static FrameLock lock;
  return lock;
}

// The task running on this thread (0: none, the main thread) and what it has started and posted.
thread_local uint64_t currentTask = 0;
thread_local uint64_t tasksStarted = 0, postsMade = 0;
thread_local bool currentOutsideFrames = false;

// A task started by a worker is known by its parent and its place among the parent's children,
// which stay the same from run to run even though the parent's start time does not.
uint64_t ChildKey(uint64_t parent, uint64_t index) {
  uint64_t x = parent * 0x9E3779B97F4A7C15ull + index;
  x ^= x >> 31;
  return x | (1ull << 63);  // after every task the main thread started
}

constexpr int kSlowSettleSeconds = 30;

}  // namespace

TaskHandle Task::Run(std::function<void()> work) { return Start(std::move(work), currentOutsideFrames); }

TaskHandle Task::RunOutsideFrames(std::function<void()> work) { return Start(std::move(work), true); }

TaskHandle Task::Start(std::function<void()> work, bool outsideFrames) {
  MainThreadId();  // the first caller is taken as the main thread unless set before
  auto state = std::make_shared<TaskHandle::State>();
  FrameLock& frames = Lock();
  bool locked = frames.on && !outsideFrames;
  uint64_t key = 0;
  {
    std::lock_guard lock(frames.mutex);
    if (locked) ++frames.active;
    key = currentTask == 0 && IsMainThread() ? frames.nextTask++ : ChildKey(currentTask, ++tasksStarted);
  }
  (outsideFrames ? Pools().outside : Pools().frames).Push([state, work = std::move(work), key, locked, outsideFrames] {
    currentTask = key;
    currentOutsideFrames = outsideFrames;
    tasksStarted = postsMade = 0;
    try {
      work();
    } catch (const std::exception& e) {
      Log::Exception(e, "worker task");
    }
    currentTask = 0;
    currentOutsideFrames = false;
    {
      std::lock_guard lock(state->mutex);
      state->done = true;
    }
    state->cv.notify_all();
    if (locked) {
      FrameLock& f = Lock();
      std::lock_guard lock(f.mutex);
      --f.active;
      f.changed.notify_all();
    }
  });
  return TaskHandle(state);
}

bool Task::Stopping() { return poolStopping; }

bool Task::RunInOrder() {
  oneAtATime = true;
  return !poolMade;
}

void Task::Sleep(double seconds) {
  FrameLock& f = Lock();
  std::unique_lock lock(f.mutex);
  if (!f.on || currentTask == 0 || currentOutsideFrames || std::isinf(f.now)) {
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return;
  }
  Sleeper me{f.now + seconds};
  f.sleepers.push_back(&me);
  --f.active;
  f.changed.notify_all();
  f.changed.wait(lock, [&] { return me.released; });  // the frame that wakes it counts it active
  f.sleepers.remove(&me);
}

void Task::LockToFrames() { Lock().on = true; }
bool Task::LockedToFrames() { return Lock().on; }

void Task::SettleFrame(double seconds) {
  FrameLock& f = Lock();
  if (!f.on) return;
  std::unique_lock lock(f.mutex);
  f.now = seconds;
  for (Sleeper* s : f.sleepers)
    if (!s->released && s->wake <= seconds + 1e-9) {
      s->released = true;
      ++f.active;
    }
  f.changed.notify_all();
  // However long it takes: a frame that went on without its tasks' results would take them a
  // frame later than another run of the same seed.
  auto settled = [&] { return f.active == 0; };
  if (f.changed.wait_for(lock, std::chrono::seconds(kSlowSettleSeconds), settled)) return;
  if (!f.warned) {
    f.warned = true;
    Log::Warning("worker tasks still busy after " + std::to_string(kSlowSettleSeconds) +
                 " s; the frame goes on waiting for them");
  }
  f.changed.wait(lock, settled);
}

void Task::ReleaseSleepers() {
  FrameLock& f = Lock();
  std::lock_guard lock(f.mutex);
  f.now = std::numeric_limits<double>::infinity();
  for (Sleeper* s : f.sleepers)
    if (!s->released) {
      s->released = true;
      ++f.active;
    }
  f.changed.notify_all();
}

Task::PostTag Task::NextPostTag() { return {currentTask, ++postsMade}; }

bool Task::IsMainThread() { return std::this_thread::get_id() == MainThreadId(); }
void Task::SetMainThread() { MainThreadId() = std::this_thread::get_id(); }

}  // namespace platform
