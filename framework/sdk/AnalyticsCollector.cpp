// The collector's worker: take a batch from the front, post it, drop it on success, put it back
// and pause on failure. The state is shared with the worker so that a post still hanging at
// shutdown can finish after the collector is gone.
#include "framework/sdk/AnalyticsCollector.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/Http.h"

namespace qlFW::SDK {

struct AnalyticsCollector::State {
  explicit State(Options o) : options(std::move(o)) {}
  const Options options;
  mutable std::mutex lock;
  std::condition_variable wake;
  std::condition_variable idle;   // told when a post ends
  std::deque<std::string> queue;  // waiting lines, oldest first
  size_t inFlight = 0;            // lines taken out for the post under way
  bool stopping = false;
  size_t sent = 0;
  size_t dropped = 0;
  size_t failures = 0;
};

namespace {

constexpr auto kShutdownGrace = std::chrono::milliseconds(500);

std::string BatchBody(const std::vector<std::string>& lines) {
  std::string body = "[";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) body += ",";
    body += lines[i];
  }
  return body + "]";
}

// Drops are logged at the first and then at every hundredth, so a long outage does not flood
// the log.
bool WorthLogging(size_t dropped) { return dropped == 1 || dropped % 100 == 0; }

}  // namespace

AnalyticsCollector::AnalyticsCollector(Options options)
    : state(std::make_shared<State>(std::move(options))), worker([s = state] { Run(s); }) {}

AnalyticsCollector::~AnalyticsCollector() {
  std::unique_lock guard(state->lock);
  state->stopping = true;
  state->wake.notify_all();
  // A worker mid-post to a server that does not answer may take its whole time-out: quitting
  // must not wait for it, so after a short grace it is left to end alone.
  const bool idle = state->idle.wait_for(guard, kShutdownGrace, [&] { return state->inFlight == 0; });
  guard.unlock();
  if (idle)
    worker.join();
  else
    worker.detach();
}

void AnalyticsCollector::Enqueue(std::string line) {
  size_t droppedTotal = 0;
  {
    std::lock_guard guard(state->lock);
    state->queue.push_back(std::move(line));
    while (!state->queue.empty() && state->queue.size() + state->inFlight > state->options.maxQueued) {
      state->queue.pop_front();
      ++state->dropped;
      if (WorthLogging(state->dropped)) droppedTotal = state->dropped;
    }
  }
  state->wake.notify_one();
  if (droppedTotal)
    platform::Log::Warning("analytics collector: queue full, dropped the oldest waiting event(s), " +
                           std::to_string(droppedTotal) + " dropped so far");
}

void AnalyticsCollector::Run(const std::shared_ptr<State>& state) {
  double pause = 0;
  std::unique_lock guard(state->lock);
  while (true) {
    state->wake.wait(guard, [&] { return state->stopping || !state->queue.empty(); });
    if (state->stopping) return;
    const size_t count = std::min(state->options.batchSize, state->queue.size());
    std::vector<std::string> batch(state->queue.begin(), state->queue.begin() + static_cast<long>(count));
    state->queue.erase(state->queue.begin(), state->queue.begin() + static_cast<long>(count));
    state->inFlight = count;
    guard.unlock();

    platform::HttpRequest request;
    request.url = state->options.url;
    request.method = platform::HttpRequest::Method::Post;
    request.body = BatchBody(batch);
    request.headerName = "Content-Type";
    request.headerValue = "application/json";
    request.timeoutSeconds = state->options.timeoutSeconds;
    request.connectTimeoutSeconds = std::min(state->options.timeoutSeconds, 5.0);
    const platform::HttpResponse response = platform::Http::Perform(request);

    guard.lock();
    state->inFlight = 0;
    state->idle.notify_all();
    if (response.ok) {
      state->sent += batch.size();
      pause = 0;
      continue;
    }
    ++state->failures;
    // Back to the front, in order; a queue that filled meanwhile loses its oldest first.
    state->queue.insert(state->queue.begin(), batch.begin(), batch.end());
    while (state->queue.size() > state->options.maxQueued) {
      state->queue.pop_front();
      ++state->dropped;
    }
    pause = pause == 0 ? state->options.firstRetrySeconds : std::min(pause * 2, state->options.maxRetrySeconds);
    state->wake.wait_for(guard, std::chrono::duration<double>(pause), [&] { return state->stopping; });
  }
}

size_t AnalyticsCollector::Sent() const {
  std::lock_guard guard(state->lock);
  return state->sent;
}
size_t AnalyticsCollector::Dropped() const {
  std::lock_guard guard(state->lock);
  return state->dropped;
}
size_t AnalyticsCollector::Waiting() const {
  std::lock_guard guard(state->lock);
  return state->queue.size() + state->inFlight;
}
size_t AnalyticsCollector::Failures() const {
  std::lock_guard guard(state->lock);
  return state->failures;
}

}  // namespace qlFW::SDK
