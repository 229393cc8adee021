// The preference store: ints and strings by key, kept across runs in "prefs.json" in the
// persistent folder. Every change made in a frame is on disk by the end of that frame: the file
// is replaced atomically (temp file, fsync, rename, fsync of the folder), so a crash or a full
// disk leaves either the old or the new file, never a torn one. A damaged file is logged, kept
// aside as "prefs.damaged-<time>.json" and the store starts empty.
#pragma once
#include <map>
#include <string>
#include <variant>

#include "platform/core/Engine.h"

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
  // Writes now if anything changed (the end of the frame does it anyway).
  static void Save();

  static Prefs& Get();
  // Where the store lives; read at first use.
  const std::string& FilePath() const { return path_; }
  bool Flush();

 private:
  using Value = std::variant<int, std::string>;
  void Load();
  void Set(const std::string& key, Value v);

  std::string path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool writeFailing_ = false;  // log a failing disk once, not every frame
};

}  // namespace platform
