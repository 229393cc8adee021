// Where work posted from one thread runs. The base class runs "send" directly and "post" on a
// worker thread; a derived context (the framework's main-thread context) overrides post.
// Each thread has a current context, empty until set.
#pragma once
#include <functional>

namespace platform {

using SendOrPostCallback = std::function<void(void* state)>;

class SynchronizationContext {
 public:
  virtual ~SynchronizationContext() = default;

  virtual void Post(SendOrPostCallback callback, void* state);
  virtual void Send(SendOrPostCallback callback, void* state) { callback(state); }

  static SynchronizationContext* Current();
  static void SetSynchronizationContext(SynchronizationContext* context);
};

}  // namespace platform
