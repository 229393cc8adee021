// The default context and the per-thread current context.
#include "platform/tasks/SynchronizationContext.h"

#include "platform/tasks/Task.h"

namespace platform {
namespace {
thread_local SynchronizationContext* currentContext = nullptr;
}

// The task handle is dropped, so nobody waits for the callback. Only the pointer `state` is
// carried along; what it points to must live until the callback has run.
void SynchronizationContext::Post(SendOrPostCallback callback, void* state) {
  Task::Run([callback = std::move(callback), state] { callback(state); });
}

SynchronizationContext* SynchronizationContext::Current() { return currentContext; }
void SynchronizationContext::SetSynchronizationContext(SynchronizationContext* context) { currentContext = context; }

}  // namespace platform
