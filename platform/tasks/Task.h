// Worker tasks: work run off the main thread on a small pool, with a handle to wait on or poll.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class TaskHandle {
 public:
  TaskHandle() = default;
  bool Valid() const { return static_cast<bool>(state_); }
  bool IsDone() const;
  void Wait() const;

 private:
  friend class Task;
  struct State;
  explicit TaskHandle(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

class Task {
 public:
  // Runs `work` on a worker thread. An exception inside is logged and ends that task only.
  static TaskHandle Run(std::function<void()> work);
  // As Run, but never waited for by frames locked to their workers, nor its sleeps counted in
  // frame time: for work that waits on the outside world (a network peer) or that no frame takes
  // a result from (a decode only a later play waits for), which must not hold the frames up. It
  // runs on workers of its own, so the frames' tasks never wait behind it. Tasks it starts run
  // the same way.
  static TaskHandle RunOutsideFrames(std::function<void()> work);
  // From the first task on, tasks run one at a time in the order they were started, so their
  // results come back in the same order every run (a recorded run and its replay); tasks outside
  // the frames keep their own workers. Answers false when tasks already ran on the usual pool.
  static bool RunInOrder();
  // True once the workers are being joined at exit: a task waiting on the outside world should
  // give up rather than hold the process open.
  static bool Stopping();
  // Sleeps the calling (worker) thread; locked to frames, for that much frame time.
  static void Sleep(double seconds);

  // ---- frames that repeat themselves ----------------------------------------------------
  // Locked to frames, a run at a fixed step no longer depends on how fast its workers are: a
  // task's sleep lasts frame time, and each frame waits until every task is done or asleep, so
  // its results come back on the frame after they were asked for (or their sleep ended), in the
  // order the tasks were started (see MainThreadQueue). Set once, before the first task.
  static void LockToFrames();
  static bool LockedToFrames();
  // Main thread, at the start of each frame: frame time is now `seconds`; wakes the tasks whose
  // sleep is over and waits until every task is done or asleep again.
  static void SettleFrame(double seconds);
  // Lets every sleeping task go (the engine is ending); nothing waits for frames from now on.
  static void ReleaseSleepers();
  // Where a post stands among the frame's results: its task's place in start order, then its own.
  struct PostTag {
    uint64_t task = 0, post = 0;
    bool operator<(const PostTag& o) const { return task != o.task ? task < o.task : post < o.post; }
  };
  // The tag of a post made now on the calling thread.
  static PostTag NextPostTag();
  static bool IsMainThread();
  // Marks the calling thread as the main thread (the runner does this once).
  static void SetMainThread();

 private:
  static TaskHandle Start(std::function<void()> work, bool outsideFrames);
};

}  // namespace platform
