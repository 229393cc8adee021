// The folders the game reads and writes: the read-only data folder (Config/, Resources/,
// Scenes/, settings.json), found beside the executable or set by the runner, the per-user
// persistent folder (the preference store, logs), in the XDG data home unless set, and the
// per-user config folder (the user's settings.json), in the XDG config home unless set.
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
  static std::string UserConfigFolder();
  static void SetUserConfigFolder(std::string folder);
  // Back to finding every folder on its own.
  static void Reset();
};

}  // namespace platform
