// The main thread's synchronisation context: work posted from the main thread runs at once,
// work posted from any other thread waits in a queue that the framework pump empties each frame.
#pragma once
#include <functional>
#include <thread>

#include "framework/core/MpscQueue.h"
#include "platform/tasks/SynchronizationContext.h"

namespace qlFW {

class OneThreadSynchronizationContext : public platform::SynchronizationContext {
 public:
  // Made on first use; the thread that first asks is taken as the main thread.
  static OneThreadSynchronizationContext& Instance();

  // Any thread. "Send" is left to the base: it runs on the calling thread.
  void Post(platform::SendOrPostCallback callback, void* state) override;

  // Main thread: runs the queued work in posting order, including work queued while it runs.
  // An exception from one action leaves here; the actions behind it wait for the next call.
  void RunPending();

 private:
  OneThreadSynchronizationContext();

  std::thread::id mainThreadId;
  MpscQueue<std::function<void()>> queue;
  std::function<void()> a;  // the action being run
};

}  // namespace qlFW
