// The process's list of load failures, shared by the loaders' worker threads and the runner.
#include "platform/core/LoadFailures.h"

#include <mutex>

namespace platform::LoadFailures {
namespace {
std::mutex mutex;
std::vector<std::string> messages;
}  // namespace

void Report(std::string_view message) {
  std::lock_guard lock(mutex);
  messages.emplace_back(message);
}

std::vector<std::string> Messages() {
  std::lock_guard lock(mutex);
  return messages;
}

bool Any() {
  std::lock_guard lock(mutex);
  return !messages.empty();
}

void Clear() {
  std::lock_guard lock(mutex);
  messages.clear();
}

}  // namespace platform::LoadFailures
