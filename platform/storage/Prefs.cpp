// Preference store persistence: JSON, replaced atomically at the end of each frame that changed it.
#include "platform/storage/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/Paths.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

bool WriteAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// temp file in the same folder, fsync, rename over, fsync the folder
bool ReplaceFileAtomically(const std::string& path, const std::string& data, std::string& error) {
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::string("cannot create ") + temp + ": " + std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  if (!ok) error = std::string("cannot write ") + temp + ": " + std::strerror(errno);
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = std::string("cannot replace ") + path + ": " + std::strerror(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  int dir = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::string ReadFile(const std::string& path, bool& exists) {
  std::ifstream in(path, std::ios::binary);
  exists = static_cast<bool>(in);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

Prefs::Prefs(Engine& engine) {
  path_ = (fs::path(Paths::PersistentFolder()) / kFileName).string();
  Load();
  engine.AddStage(FrameStage::EndOfFrame, 1000, [this] { Flush(); });
}

Prefs::~Prefs() { Flush(); }

Prefs& Prefs::Get() { return Engine::Current().Service<Prefs>(); }

void Prefs::Load() {
  bool exists = false;
  std::string text = ReadFile(path_, exists);
  if (!exists) return;
  try {
    auto doc = nlohmann::ordered_json::parse(text);
    if (!doc.is_object()) throw std::runtime_error("the top level is not an object");
    for (auto& [key, v] : doc.items()) {
      if (v.is_number_integer())
        values_[key] = v.get<int>();
      else if (v.is_string())
        values_[key] = v.get<std::string>();
      else
        throw std::runtime_error("key '" + key + "' holds neither an int nor a string");
    }
  } catch (const std::exception& e) {
    values_.clear();
    auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    std::string aside = (fs::path(path_).parent_path() / ("prefs.damaged-" + std::to_string(stamp) + ".json")).string();
    std::error_code ec;
    fs::rename(path_, aside, ec);
    Log::Error("Preference store " + path_ + " is damaged (" + e.what() + "); kept aside as " + aside +
               " and starting from defaults");
  }
}

bool Prefs::Flush() {
  if (!dirty_) return true;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (auto& [key, v] : values_) {
    if (auto* i = std::get_if<int>(&v))
      doc[key] = *i;
    else
      doc[key] = std::get<std::string>(v);
  }
  std::error_code ec;
  fs::create_directories(fs::path(path_).parent_path(), ec);
  std::string error;
  if (!ReplaceFileAtomically(path_, doc.dump(1), error)) {
    if (!writeFailing_) Log::Error("Preference store not saved, the old file stays as it was: " + error);
    writeFailing_ = true;
    return false;  // still dirty: the next frame tries again
  }
  if (writeFailing_) Log::Message("Preference store saved again after earlier failures");
  writeFailing_ = false;
  dirty_ = false;
  return true;
}

void Prefs::Set(const std::string& key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_ = true;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
  auto& values = Get().values_;
  auto it = values.find(key);
  if (it == values.end()) return defaultValue;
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

}  // namespace platform
