// The writer thread and the atomic file replacement.
#include "platform/storage/SnapshotWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Passes snapshots from the calling thread to one writer thread through a single slot guarded by
// the mutex. Hand fills the slot and wakes Run, which empties it, writes with the mutex released
// and records the outcome under the mutex again. Drain waits until the slot is empty and no write
// runs, and the destructor stops the loop and joins it.
bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the data, so the next round goes on from what is done.
    done += static_cast<size_t>(n);
  }
  return true;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& data, std::string& error) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::string("cannot create ") + temp + ": " + std::strerror(errno);
    return false;
  }
  // The data must be synced before the rename; otherwise a crash could leave the new name on a
  // file whose contents never reached the disk.
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  // Saved before close can change errno; an error from close counts only if nothing failed
  // earlier.
  int writeError = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    writeError = errno;
  }
  if (!ok) error = std::string("cannot write ") + temp + ": " + std::strerror(writeError);
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = std::string("cannot replace ") + path + ": " + std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  // Syncing the folder makes the rename itself last. The new file is already in place, so a
  // failure here does not turn the result into an error.
  int dir = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace

SnapshotWriter::SnapshotWriter(std::string path, std::string what) : path_(std::move(path)), what_(std::move(what)) {}

SnapshotWriter::~SnapshotWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // A joinable std::thread must be joined before it is destroyed, or the program terminates. No
  // thread exists if nothing was handed over.
  if (thread_.joinable()) thread_.join();
}

void SnapshotWriter::Hand(std::string snapshot, uint64_t change) {
  {
    std::lock_guard lock(mutex_);
    // Replaces a snapshot still waiting: if 5, 6 and 7 arrive while 4 is being written, only 7 is
    // written next.
    pending_ = std::move(snapshot);
    pendingChange_ = change;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

bool SnapshotWriter::Drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !writing_; });
  return LastWriteOk();
}

bool SnapshotWriter::Failing() const {
  std::lock_guard lock(mutex_);
  return !LastWriteOk() && !pending_ && !writing_;
}

SnapshotWriter::Outcome SnapshotWriter::Written() const {
  std::lock_guard lock(mutex_);
  return outcome_;
}

// Stopping still writes the snapshot that waits: it is the newest state of the game.
void SnapshotWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stop_; });
    if (!pending_) return;
    std::string snapshot = std::move(*pending_);
    uint64_t change = pendingChange_;
    // Moving the string out leaves the optional engaged, so it needs the reset to count as empty.
    pending_.reset();
    // Set before unlocking, so Drain does not take the empty slot for finished work.
    writing_ = true;
    lock.unlock();
    std::string error = Write(snapshot);
    lock.lock();
    writing_ = false;
    if (error.empty()) {
      outcome_.onDisk = change;
    } else {
      outcome_.failed = change;
      outcome_.error = std::move(error);
    }
    // If a newer snapshot arrived during the write, waiters sleep on until that one is done too.
    if (!pending_) idle_.notify_all();
  }
}

std::string SnapshotWriter::Write(const std::string& snapshot) {
  std::string error;
  if (!ReplaceFileAtomically(path_, snapshot, error)) {
    if (!reportedFailure_) Log::Error(what_ + " not saved, the old file stays as it was: " + error);
    // Only the writer thread touches this flag, so it needs no lock.
    reportedFailure_ = true;
    return error;
  }
  if (reportedFailure_) Log::Message(what_ + " saved again after earlier failures");
  reportedFailure_ = false;
  return {};
}

}  // namespace platform
