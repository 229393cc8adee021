// The save folder's lock file and its flock.
#include "platform/storage/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {
namespace fs = std::filesystem;

SaveFolderLock::~SaveFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

SaveFolderLock::Result SaveFolderLock::Take(const std::string& folder, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::string path = (fs::path(folder) / kFileName).string();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A read-only folder may still hold a lock file from earlier runs; a read-only descriptor locks too.
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + path + ": " + std::strerror(errno);
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      error = "another Door Race is using the save folder " + folder;
      return Result::HeldByOther;
    }
    error = "cannot lock " + path + ": " + std::strerror(why);
    return Result::Unavailable;
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return Result::Locked;
}

}  // namespace platform
