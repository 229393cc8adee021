// Folder discovery: the data folder beside the executable (or above it, for a build tree; a build
// tree made outside the source holds a link to the source's), an installed copy under share/, the
// XDG data home for what the player's runs leave behind and the XDG config home for the user's
// own settings.
#include "platform/storage/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace platform {
namespace fs = std::filesystem;
namespace {

struct PathState {
  std::mutex mutex;
  std::string data;
  std::string persistent;
  std::string userConfig;
};

PathState& State() {
  static PathState s;
  return s;
}

bool IsDataFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p / "Resources", ec) || fs::is_directory(p / "Config", ec);
}

std::string FindDataFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  fs::path dir = ec ? fs::current_path() : exe.parent_path();
  for (fs::path at = dir; !at.empty(); at = at.parent_path()) {
    if (IsDataFolder(at / "data")) return (at / "data").string();
    if (IsDataFolder(at / "share" / "doorrace" / "data")) return (at / "share" / "doorrace" / "data").string();
    if (at == at.root_path()) break;
  }
  return (dir / "data").string();
}

// $VARIABLE/doorrace, or ~/FALLBACK/doorrace when it is not set.
std::string FindXdgFolder(const char* variable, const fs::path& fallback) {
  const char* xdg = std::getenv(variable);
  fs::path base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : "/tmp") / fallback;
  }
  return (base / "doorrace").string();
}

// Folders are kept absolute, without "." or ".." or a closing separator: the addresses built from
// them ("file://" + folder, the folder's parent and name) then name the same files whatever form
// the runner was given ("data", "./data/") and whatever folder it was started from.
std::string Canonical(const std::string& folder) {
  if (folder.empty()) return folder;
  std::error_code ec;
  fs::path absolute = fs::absolute(folder, ec);
  if (ec) return folder;
  std::string out = absolute.lexically_normal().string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace

std::string Paths::DataFolder() {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.data.empty()) s.data = FindDataFolder();
  return s.data;
}

std::string Paths::PersistentFolder() {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.persistent.empty()) s.persistent = FindXdgFolder("XDG_DATA_HOME", fs::path(".local") / "share");
  return s.persistent;
}

std::string Paths::UserConfigFolder() {
  PathState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.userConfig.empty()) s.userConfig = FindXdgFolder("XDG_CONFIG_HOME", ".config");
  return s.userConfig;
}

void Paths::SetUserConfigFolder(std::string folder) {
  std::lock_guard lock(State().mutex);
  State().userConfig = std::move(folder);
}

void Paths::SetDataFolder(std::string folder) {
  std::lock_guard lock(State().mutex);
  State().data = Canonical(folder);
}

void Paths::SetPersistentFolder(std::string folder) {
  std::lock_guard lock(State().mutex);
  State().persistent = Canonical(folder);
}

void Paths::Reset() {
  std::lock_guard lock(State().mutex);
  State().data.clear();
  State().persistent.clear();
  State().userConfig.clear();
}

}  // namespace platform
