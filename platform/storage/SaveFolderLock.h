// Keeps a second game off a save folder: an exclusive flock on "doorrace.lock" in the folder,
// held while the lock object lives. Two games on one folder would write the same temp file and
// empty each other's saves. The kernel lets go of the lock however the process ends.
#pragma once
#include <string>

namespace platform {

class SaveFolderLock {
 public:
  static constexpr const char* kFileName = "doorrace.lock";

  enum class Result {
    Locked,       // ours until the object goes
    HeldByOther,  // another process holds it
    Unavailable,  // no lock file can be opened or made there (nothing can be saved there
                  // either), or its file system has no locks
  };

  SaveFolderLock() = default;
  ~SaveFolderLock();
  SaveFolderLock(const SaveFolderLock&) = delete;
  SaveFolderLock& operator=(const SaveFolderLock&) = delete;

  // Makes the folder when it is missing, then tries the lock once, without waiting. `error`
  // says why when the answer is not Locked.
  Result Take(const std::string& folder, std::string& error);

 private:
  int fd_ = -1;
};

}  // namespace platform
