// The preference store: ints and strings by key, kept across runs in "prefs.json" in the
// persistent folder. At the end of a frame that changed a value the store hands a snapshot to
// its writer thread and goes on: the frame never waits for the disk, the newest snapshot wins,
// and the file is replaced atomically (temp file, fsync, rename, fsync of the folder), so a crash
// or a full disk leaves either the old or the new file, never a torn one. Every change gets a
// number, and StateOf tells, without waiting, whether a change is on disk yet. Save() (called on
// quit and when the window loses focus) waits until the newest state is on disk.
// Reading: a key whose value is neither an int nor a string (or a number outside the Int32
// range) is logged and dropped, the others are kept. A file that is not a JSON object is logged,
// kept aside as "prefs.damaged-<time>.json" and the store starts empty. A file that exists but
// cannot be read, or a damaged one that cannot be kept aside, is left alone: the store starts
// empty and saves nothing in this run.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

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

  // Each change to the values gets the next number; 0 is the state read at the start.
  uint64_t LastChange() const { return change_; }
  enum class ChangeState {
    Waiting,   // handed over (or about to be at the end of this frame), not on disk yet
    OnDisk,    // it, or a newer state, is in the file
    NotSaved,  // the write that carried it failed (a later retry may still bring it), or this
               // store saves nothing in this run
  };
  ChangeState StateOf(uint64_t change) const;
  // Why changes are not reaching the disk; empty while they do.
  std::string SaveError() const;

 private:
  using Value = std::variant<int, std::string>;
  void Load();
  void ReadValue(const std::string& key, const nlohmann::ordered_json& value);
  void KeepAside(const std::string& why);
  void StopSaving(const std::string& why);
  void Set(const std::string& key, Value v);
  void Changed() { ++change_; }
  // Hands the writer a snapshot when something changed or the last write failed.
  void HandOver();

  SnapshotWriter writer_;
  std::map<std::string, Value> values_;
  uint64_t change_ = 0;
  uint64_t handedOver_ = 0;
  std::string notSaving_;  // why this run saves nothing; empty while it saves
};

}  // namespace platform
