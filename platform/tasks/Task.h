// Worker tasks: work run off the main thread on a small pool, with a handle to wait on or poll.
#pragma once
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
  // From the first task on, tasks run one at a time in the order they were started, so their
  // results come back in the same order every run (a recorded run and its replay). Answers false
  // when tasks already ran on the usual pool of workers.
  static bool RunInOrder();
  // Sleeps the calling (worker) thread.
  static void Sleep(double seconds);
  static bool IsMainThread();
  // Marks the calling thread as the main thread (the runner does this once).
  static void SetMainThread();
};

}  // namespace platform
