// Hands results from worker threads back to the main thread: a worker posts through a Poster,
// the engine runs the posted work at the start of a later frame (the input stage), never inside
// the posting call. A Poster stays safe after its engine is gone; its posts are then dropped.
// A frame runs its posts in the order their tasks were started. How soon work comes back depends
// on the worker's speed; a recorded run notes how many posts each frame ran, and its replay runs
// exactly as many, waiting for a worker that is slower this time. With workers locked to frames
// (Task::LockToFrames) each frame first waits for the workers to settle.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/tasks/Task.h"

namespace platform {

class MainThreadQueue : public EngineService {
  struct Item {
    Task::PostTag tag;
    std::function<void()> work;
  };
  struct Queue {
    std::mutex mutex;
    std::condition_variable posted;
    std::deque<Item> items;
  };

 public:
  static constexpr int kStageOrder = -1000;  // before input is read

  class Poster {
   public:
    void operator()(std::function<void()> work) const;

   private:
    friend class MainThreadQueue;
    std::weak_ptr<Queue> queue_;
  };

  explicit MainThreadQueue(Engine& engine);
  ~MainThreadQueue() override;

  // The poster of the running engine's queue; take it on the main thread.
  static Poster CurrentPoster();
  Poster GetPoster() const;
  void RunPending();

  // The next RunPending runs at most `count` posts, in order; the rest wait for a later frame.
  void LimitNextRun(size_t count) { limit_ = count; }
  // How many posts the last RunPending ran.
  size_t RanLastRun() const { return ranLastRun_; }
  // Waits (at most `timeoutSeconds`) until `count` posts wait; answers whether they do.
  bool WaitUntilWaiting(size_t count, double timeoutSeconds) const;

 private:
  Engine& engine_;
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
  std::optional<size_t> limit_;
  size_t ranLastRun_ = 0;
};

}  // namespace platform
