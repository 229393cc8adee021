// Posts analytics event lines to a collector over HTTP, in batches, from its own worker thread:
// the frame only queues a line and never waits. A failed post is retried later with a growing
// pause; batches leave in the order their events were sent, one at a time. The waiting lines are
// bounded: when full, the oldest are dropped and counted in the log (the local log keeps them).
#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace qlFW::SDK {

class AnalyticsCollector {
 public:
  struct Options {
    std::string url;               // where batches are posted, as a JSON array of event objects
    size_t batchSize = 20;         // events per post at most
    size_t maxQueued = 1000;       // lines waiting at most, the batch in flight included
    double firstRetrySeconds = 1;  // the pause after the first failure, doubled after each further one
    double maxRetrySeconds = 60;
    double timeoutSeconds = 10;  // one exchange, connection included
  };

  explicit AnalyticsCollector(Options options);
  // Stops the worker. A post still in flight is given a moment, then left to finish alone.
  ~AnalyticsCollector();
  AnalyticsCollector(const AnalyticsCollector&) = delete;
  AnalyticsCollector& operator=(const AnalyticsCollector&) = delete;

  // Main thread: queues one event line.
  void Enqueue(std::string line);

  size_t Sent() const;      // events the collector accepted
  size_t Dropped() const;   // events dropped from a full queue
  size_t Waiting() const;   // events queued or in flight
  size_t Failures() const;  // posts that failed

 private:
  struct State;
  static void Run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state;
  std::thread worker;
};

}  // namespace qlFW::SDK
