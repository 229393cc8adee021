// Preference store persistence: the file read at the start, and JSON snapshots handed to the
// writer at the end of each frame that changed it.
#include "platform/storage/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/JsonInt32.h"
#include "platform/storage/Paths.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Loads the key-value map from its file when the store is built, then turns it back into JSON
// whenever a change has not been handed to the writer. Setters and deletes edit the map and raise
// the change number; HandOver compares that number with the last one handed over, and Flush adds a
// wait for the result. The map and its counters have no lock here: only the finished JSON text
// crosses to the writer's thread. Once a reason not to save is set, HandOver does nothing for the
// rest of the run.
enum class SaveFile { Missing, Read, Unreadable };

// A missing file is a first run; any other failure to read means progress we cannot see now.
SaveFile ReadSaveFile(const std::string& path, std::string& text, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return SaveFile::Missing;
    error = std::strerror(errno);
    return SaveFile::Unreadable;
  }
  char buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // The reason is copied out before close, which may overwrite errno. Text read so far stays
      // in `text`, but Load ignores it on this result.
      error = std::strerror(errno);
      ::close(fd);
      return SaveFile::Unreadable;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return SaveFile::Read;
}

// A value as the log shows it: short, whatever the file holds.
std::string Shown(const nlohmann::ordered_json& value) {
  constexpr size_t kMaxShown = 40;
  std::string text = value.dump();
  // A dump of 41 characters becomes its first 40 plus the dots; one of exactly 40 is shown whole.
  return text.size() <= kMaxShown ? text : text.substr(0, kMaxShown) + "...";
}

}  // namespace

Prefs::Prefs(Engine& engine) : writer_((fs::path(Paths::PersistentFolder()) / kFileName).string(), "Preference store") {
  // Load asks writer_ for the path, so the writer must already be constructed. Reading comes
  // before the stage is added, so a hand-over cannot run on a store that is not loaded yet.
  Load();
  engine.AddStage(FrameStage::EndOfFrame, 1000, [this] { HandOver(); });
}

// The writer's destructor writes the snapshot that still waits.
Prefs::~Prefs() { HandOver(); }

Prefs& Prefs::Get() { return Engine::Current().Service<Prefs>(); }

void Prefs::Load() {
  std::string text, error;
  switch (ReadSaveFile(writer_.Path(), text, error)) {
    case SaveFile::Missing: return;
    case SaveFile::Unreadable: return StopSaving("cannot be read (" + error + ")");
    case SaveFile::Read: break;
  }
  nlohmann::ordered_json doc;
  try {
    doc = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return KeepAside(e.what());
  }
  if (!doc.is_object()) return KeepAside("the top level is not an object");
  // Values go straight into the map and not through Set, so the change number stays 0 and loading
  // alone causes no write. A dropped key therefore stays in the file until the first real change
  // replaces it.
  for (auto& [key, value] : doc.items()) ReadValue(key, value);
}

void Prefs::ReadValue(const std::string& key, const nlohmann::ordered_json& value) {
  if (value.is_string()) {
    values_[key] = value.get<std::string>();
  } else if (IsInt32(value)) {
    values_[key] = value.get<int>();
  } else {
    // 3000000000 is an integer and gets the range message; 2.5, true, null, arrays and objects get
    // the other one. Neither enters the map, so getters answer their default.
    Log::Error("Preference store " + writer_.Path() + ": key '" + key + "' holds " + Shown(value) +
               (value.is_number_integer() ? ", outside the Int32 range; it reads as the default"
                                          : ", neither an int nor a string; the key is dropped"));
  }
}

// The damaged file is renamed within its own folder, with the clock's tick count in the name to
// tell one copy from the next. After that the path is free and saving goes on as usual; if the
// rename fails, saving stops so that the file is not overwritten.
void Prefs::KeepAside(const std::string& why) {
  const std::string& path = writer_.Path();
  auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  std::string aside = (fs::path(path).parent_path() / ("prefs.damaged-" + std::to_string(stamp) + ".json")).string();
  if (::rename(path.c_str(), aside.c_str()) != 0) {
    const std::string error = std::strerror(errno);
    return StopSaving("is damaged (" + why + ") and could not be set aside as " + aside + " (" + error + ")");
  }
  Log::Error("Preference store " + path + " is damaged (" + why + "); kept aside as " + aside +
             " and starting from defaults");
}

// The file may hold the player's progress: writing over it would lose that for good.
void Prefs::StopSaving(const std::string& why) {
  notSaving_ = "Preference store " + writer_.Path() + " " + why +
               "; it is left as it is, the game starts from defaults and saves nothing in this run";
  Log::Error(notSaving_);
}

void Prefs::HandOver() {
  // Equal numbers mean the writer already has this state, so an unchanged frame costs no JSON. The
  // exception is a failed write with nothing newer waiting: the same state is then handed over
  // again, at each frame end until a write succeeds.
  if (!notSaving_.empty() || (handedOver_ == change_ && !writer_.Failing())) return;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (auto& [key, v] : values_) {
    if (auto* i = std::get_if<int>(&v))
      doc[key] = *i;
    else
      doc[key] = std::get<std::string>(v);
  }
  writer_.Hand(doc.dump(1), change_);
  handedOver_ = change_;
}

// A write that was already running when we came may have failed with the newest state in it:
// that one is tried once more.
bool Prefs::Flush() {
  if (!notSaving_.empty()) return false;
  HandOver();
  if (writer_.Drain()) return true;
  // Say change 5 was being written on entry: the first HandOver skips it, as it is already handed
  // over and not yet failed. If Drain then reports failure, Failing() holds and this call hands 5
  // over again.
  HandOver();
  return writer_.Drain();
}

Prefs::ChangeState Prefs::StateOf(uint64_t change) const {
  SnapshotWriter::Outcome written = writer_.Written();
  // The order of the tests matters: with 5 failed and 7 written later, change 5 counts as on disk,
  // because snapshot 7 holds the whole state. With 4 on disk and 5 failed, 4 is OnDisk, 5 is
  // NotSaved and 6 is Waiting.
  if (written.onDisk >= change) return ChangeState::OnDisk;
  if (!notSaving_.empty() || written.failed >= change) return ChangeState::NotSaved;
  return ChangeState::Waiting;
}

std::string Prefs::SaveError() const {
  if (!notSaving_.empty()) return notSaving_;
  SnapshotWriter::Outcome written = writer_.Written();
  // An old error text stays in the outcome after a later success, so it is shown only while the
  // failed number is ahead.
  return written.failed > written.onDisk ? written.error : std::string();
}

void Prefs::Set(const std::string& key, Value v) {
  auto it = values_.find(key);
  // Setting an equal value is not a change and causes no write. The variant compares the kind too,
  // so the int 1 and the text "1" differ.
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  Changed();
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
  auto& values = Get().values_;
  // Uses find because operator[] would insert the missing key, which the next snapshot would then
  // save.
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const int* i = std::get_if<int>(&it->second);
  // A key that holds a string answers the default here; the text is not converted.
  return i ? *i : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { Get().Set(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto& values = Get().values_;
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  const std::string* s = std::get_if<std::string>(&it->second);
  return s ? *s : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) { Get().Set(key, value); }

bool Prefs::HasKey(const std::string& key) { return Get().values_.count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
  // Deleting an absent key leaves the change number alone, so no write follows.
  if (Get().values_.erase(key) > 0) Get().Changed();
}

void Prefs::DeleteAll() {
  Prefs& p = Get();
  if (p.values_.empty()) return;
  p.values_.clear();
  p.Changed();
}

void Prefs::Save() { Get().Flush(); }

std::vector<std::pair<std::string, std::string>> Prefs::Entries() const {
  std::vector<std::pair<std::string, std::string>> entries;
  // Strings are put in quotes, so the text "1" can be told from the int 1; quotes inside them are
  // not escaped.
  for (const auto& [key, value] : values_)
    entries.emplace_back(key, std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                                 : "\"" + std::get<std::string>(value) + "\"");
  return entries;
}

}  // namespace platform
