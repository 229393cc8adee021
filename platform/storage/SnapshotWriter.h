// Writes the newest of the snapshots handed to it to one file, on a thread of its own, so that
// the frame that hands one over never waits for the disk. Each write replaces the file
// atomically (a temp file in the same folder, fsync, rename over the old file, fsync of the
// folder): a crash or a full disk leaves the old file or the new one, never a torn one.
// Snapshots handed over while a write runs replace each other; only the newest is written.
// Each snapshot carries the number of the newest change it holds, so a caller can learn, without
// waiting, whether a given change is on disk yet or the write that carried it failed.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

class SnapshotWriter {
 public:
  // `what` names the file in messages ("Preference store").
  SnapshotWriter(std::string path, std::string what);
  // Writes what is still waiting, then stops.
  ~SnapshotWriter();
  SnapshotWriter(const SnapshotWriter&) = delete;
  SnapshotWriter& operator=(const SnapshotWriter&) = delete;

  // What the writes have done so far.
  struct Outcome {
    uint64_t onDisk = 0;  // the newest change written whole (0: what was on disk at the start)
    uint64_t failed = 0;  // the newest change whose write failed, 0 when none did
    std::string error;    // why that write failed
  };

  const std::string& Path() const { return path_; }
  // `change`: the number of the newest change the snapshot holds; numbers only grow. Never
  // waits for the disk.
  void Hand(std::string snapshot, uint64_t change);
  // Waits until everything handed over has been written or has failed; true when the newest
  // write succeeded (or nothing was ever handed over).
  bool Drain();
  // The newest write failed and nothing newer waits: the caller hands its state over again.
  bool Failing() const;
  Outcome Written() const;

 private:
  // Change numbers only grow, so the newest write failed exactly when its change is past the
  // newest on disk. Under the mutex.
  bool LastWriteOk() const { return outcome_.failed <= outcome_.onDisk; }
  void Run();
  // Empty when the snapshot is on disk; otherwise why not.
  std::string Write(const std::string& snapshot);

  const std::string path_;
  const std::string what_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a snapshot waits, or stop
  std::condition_variable idle_;  // nothing waits and no write runs
  std::optional<std::string> pending_;
  uint64_t pendingChange_ = 0;
  bool writing_ = false;
  bool stop_ = false;
  Outcome outcome_;
  bool reportedFailure_ = false;  // a failing disk is logged once, not at every try
  std::thread thread_;            // started at the first hand-over
};

}  // namespace platform
