// The two folders the game reads and writes: the read-only data folder (Config/, Resources/,
// Scenes/, settings.json), found beside the executable or set by the runner, and the per-user
// persistent folder (the preference store, logs), in the XDG data home unless set.
#pragma once
#include <string>

namespace platform {

class Paths {
 public:
  static std::string DataFolder();
  static std::string PersistentFolder();
  // A relative folder is taken from the current one; both are kept absolute.
  static void SetDataFolder(std::string folder);
  static void SetPersistentFolder(std::string folder);
  // Back to finding both folders on their own.
  static void Reset();
};

}  // namespace platform
