// Hands results from worker threads back to the main thread: a worker posts through a Poster,
// the engine runs the posted work at the start of a later frame (the input stage), never inside
// the posting call. A Poster stays safe after its engine is gone; its posts are then dropped.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/core/Engine.h"

namespace platform {

class MainThreadQueue : public EngineService {
  struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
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

  // The poster of the running engine's queue; take it on the main thread.
  static Poster CurrentPoster();
  Poster GetPoster() const;
  void RunPending();

 private:
  std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace platform
