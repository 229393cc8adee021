// Preference store persistence: JSON snapshots handed to the writer at the end of each frame that changed it.
#include "platform/storage/Prefs.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/JsonInt32.h"
#include "platform/storage/Paths.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// Reads the whole file as raw bytes. `exists` tells whether the file could be opened, because an
// absent file and an empty one both give empty text, and only the empty one must go on to fail
// parsing.
std::string ReadFile(const std::string& path, bool& exists) {
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

Prefs::Prefs(Engine& engine)
    : writer_((fs::path(Paths::PersistentFolder()) / kFileName).string(), "Preference store") {
  Load();
  engine.AddStage(FrameStage::EndOfFrame, 1000, [this] { HandOver(); });
}

// The writer's destructor writes the snapshot that still waits.
Prefs::~Prefs() { HandOver(); }

Prefs& Prefs::Get() { return Engine::Current().Service<Prefs>(); }

// Fills values_ directly rather than through Set, so dirty_ stays false and merely reading the
// store never causes a write.
void Prefs::Load() {
  const std::string& path = writer_.Path();
  bool exists = false;
  std::string text = ReadFile(path, exists);
  if (!exists) return;
  try {
    auto doc = nlohmann::ordered_json::parse(text);
    if (!doc.is_object()) throw std::runtime_error("the top level is not an object");
    for (auto& [key, v] : doc.items()) {
      // The range check must come before get<int>, which narrows silently: 4294967297 would be
      // stored as 1. The skipped key never enters values_, so lookups give their default. A
      // fraction such as 1.5 is not an integer, falls through to the last branch and rejects the
      // whole file.
      if (v.is_number_integer() && !IsInt32(v))
        Log::Error("Preference store " + path + ": key '" + key + "' holds " + v.dump() +
                   ", outside the Int32 range; it reads as the default");
      else if (v.is_number_integer())
        values_[key] = v.get<int>();
      else if (v.is_string())
        values_[key] = v.get<std::string>();
      else
        throw std::runtime_error("key '" + key + "' holds neither an int nor a string");
    }
  } catch (const std::exception& e) {
    // Keys read before the failure are already in the map; they are dropped so that the game never
    // runs on half a store.
    values_.clear();
    // The clock's tick count gives each damaged file its own name, since a rename onto an earlier
    // one would replace it.
    auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    std::string aside = (fs::path(path).parent_path() / ("prefs.damaged-" + std::to_string(stamp) + ".json")).string();
    std::error_code ec;
    fs::rename(path, aside, ec);
    Log::Error("Preference store " + path + " is damaged (" + e.what() + "); kept aside as " + aside +
               " and starting from defaults");
  }
}

void Prefs::HandOver() {
  // dirty_ means changed since the last hand-over, not unsaved. After a failed write it is already
  // false, so Failing() is what brings the same values back to the writer at the next frame end.
  if (!dirty_ && !writer_.Failing()) return;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (auto& [key, v] : values_) {
    if (auto* i = std::get_if<int>(&v))
      doc[key] = *i;
    else
      doc[key] = std::get<std::string>(v);
  }
  // The text is built here, on the calling thread, so the writer thread never touches values_ and
  // the map needs no lock against it.
  writer_.Hand(doc.dump(1));
  dirty_ = false;
}

// A write that was already running when we came may have failed with the newest state in it:
// that one is tried once more.
bool Prefs::Flush() {
  HandOver();
  if (writer_.Drain()) return true;
  // With dirty_ already cleared, this hands over again only because Failing() is true once the
  // drain has ended in a failed write.
  HandOver();
  return writer_.Drain();
}

void Prefs::Set(const std::string& key, Value v) {
  auto it = values_.find(key);
  // The comparison includes the kind: the string "1" over the int 1 is a change, while storing an
  // equal value again costs no write.
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_ = true;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
  auto& values = Get().values_;
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
  // get_if gives null for a value of the other kind, so a key holding the string "5" reads as the
  // default here; nothing is converted.
  const int* i = std::get_if<int>(&it->second);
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

// True for either kind, so a key can exist while the getter of the other kind still answers its
// default.
bool Prefs::HasKey(const std::string& key) { return Get().values_.count(key) > 0; }

void Prefs::DeleteKey(const std::string& key) {
  if (Get().values_.erase(key) > 0) Get().dirty_ = true;
}

void Prefs::DeleteAll() {
  Prefs& p = Get();
  if (p.values_.empty()) return;
  p.values_.clear();
  p.dirty_ = true;
}

void Prefs::Save() { Get().Flush(); }

// Strings are put in quotes so that the int 5 and the string "5" look different; quotes inside a
// string are not escaped.
std::vector<std::pair<std::string, std::string>> Prefs::Entries() const {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [key, value] : values_)
    entries.emplace_back(key, std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value))
                                                                  : "\"" + std::get<std::string>(value) + "\"");
  return entries;
}

}  // namespace platform
