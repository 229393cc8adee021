// The main thread's synchronisation context.
#include "framework/core/OneThreadSynchronizationContext.h"

namespace qlFW {

OneThreadSynchronizationContext& OneThreadSynchronizationContext::Instance() {
  // Never destroyed: a worker still sleeping when the program ends may post to it afterwards.
  static OneThreadSynchronizationContext* instance = new OneThreadSynchronizationContext();
  return *instance;
}

OneThreadSynchronizationContext::OneThreadSynchronizationContext() : mainThreadId(std::this_thread::get_id()) {}

void OneThreadSynchronizationContext::Post(platform::SendOrPostCallback callback, void* state) {
  if (std::this_thread::get_id() == mainThreadId) {
    callback(state);
    return;
  }
  queue.Push([callback = std::move(callback), state] { callback(state); });
}

void OneThreadSynchronizationContext::RunPending() {
  while (auto next = queue.TryPop()) {
    a = std::move(*next);
    a();
  }
  a = nullptr;
}

}  // namespace qlFW
