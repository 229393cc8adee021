// Writes the newest of the snapshots handed to it to one file, on a thread of its own, so that
// the frame that hands one over never waits for the disk. Each write replaces the file
// atomically (a temp file in the same folder, fsync, rename over the old file, fsync of the
// folder): a crash or a full disk leaves the old file or the new one, never a torn one.
// Snapshots handed over while a write runs replace each other; only the newest is written.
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

  const std::string& Path() const { return path_; }
  // Never waits for the disk.
  void Hand(std::string snapshot);
  // Waits until everything handed over has been written or has failed; true when the newest
  // write succeeded (or nothing was ever handed over).
  bool Drain();
  // The newest write failed and nothing newer waits: the caller hands its state over again.
  bool Failing() const;

 private:
  void Run();
  bool Write(const std::string& snapshot);

  const std::string path_;
  const std::string what_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a snapshot waits, or stop
  std::condition_variable idle_;  // nothing waits and no write runs
  std::optional<std::string> pending_;
  bool writing_ = false;
  bool stop_ = false;
  bool lastWriteOk_ = true;
  bool reportedFailure_ = false;  // a failing disk is logged once, not at every try
  std::thread thread_;            // started at the first hand-over
};

}  // namespace platform
