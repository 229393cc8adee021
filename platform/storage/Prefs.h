// The preference store: ints and strings by key, kept across runs in "prefs.json" in the
// persistent folder. At the end of a frame that changed a value the store hands a snapshot to
// its writer thread and goes on: the frame never waits for the disk, the newest snapshot wins,
// and the file is replaced atomically (temp file, fsync, rename, fsync of the folder), so a crash
// or a full disk leaves either the old or the new file, never a torn one. Save() (called on quit
// and when the window loses focus) waits until the newest state is on disk. A damaged file is
// logged, kept aside as "prefs.damaged-<time>.json" and the store starts empty; a stored number
// outside the Int32 range is logged and reads as the default.
#pragma once
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/storage/SnapshotWriter.h"

namespace platform {

class Prefs : public EngineService {
 public:
  static constexpr const char* kFileName = "prefs.json";

  explicit Prefs(Engine& engine);
  ~Prefs() override;

  // ---- static access to the running engine's store ----------------------------------------
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Hands over what changed and waits until it is on disk (or the write failed).
  static void Save();

  static Prefs& Get();
  // Where the store lives; read at first use.
  const std::string& FilePath() const { return writer_.Path(); }
  // Save() on this store; true when the newest state is on disk.
  bool Flush();
  // Every key with its value as text, in key order (for the debug view).
  std::vector<std::pair<std::string, std::string>> Entries() const;

 private:
  using Value = std::variant<int, std::string>;
  void Load();
  void Set(const std::string& key, Value v);
  // Hands the writer a snapshot when something changed or the last write failed.
  void HandOver();

  SnapshotWriter writer_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace platform
