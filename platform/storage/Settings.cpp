// Settings: the file parsed once into a JSON tree, looked up by dotted path under a lock.
#include "platform/storage/Settings.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "platform/core/JsonTextCheck.h"
#include "platform/core/Log.h"
#include "platform/storage/JsonInt32.h"
#include "platform/storage/Paths.h"
#include "platform/storage/UserSettings.h"

namespace platform {
namespace {

using Json = nlohmann::json;

struct SettingsState {
  std::mutex mutex;
  std::optional<Json> document;                     // empty until first use
  std::string folder;                               // the data folder it was read from
  std::string userFolder;                           // the user's config folder laid over it
  std::set<std::string, std::less<>> reportedKeys;  // mistyped keys already logged
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

Json ReadDocument(const std::string& folder) {
  std::string file = (std::filesystem::path(folder) / Settings::kFileName).string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Warning("No settings file at " + file + "; the built-in defaults hold");
    return Json::object();
  }
  std::stringstream text;
  text << in.rdbuf();
  const std::string bytes = text.str();
  if (std::optional<std::string> fault = JsonTextFault(bytes)) {
    Log::Error("Settings file " + file + " is damaged (" + *fault + "); the built-in defaults hold");
    return Json::object();
  }
  Json doc = Json::parse(bytes, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("Settings file " + file + " is damaged (not a JSON object); the built-in defaults hold");
    return Json::object();
  }
  return doc;
}

// The value at a dotted path, or nullptr. Called with the lock held.
const Json* Find(SettingsState& state, std::string_view key) {
  // A runner or a test that points at another data folder gets that folder's settings.
  std::string folder = Paths::DataFolder(), userFolder = Paths::UserConfigFolder();
  if (!state.document || folder != state.folder || userFolder != state.userFolder) {
    state.document = ReadDocument(folder);
    ApplyUserSettings(*state.document, userFolder);
    state.folder = std::move(folder);
    state.userFolder = std::move(userFolder);
    state.reportedKeys.clear();
  }
  const Json* at = &*state.document;
  while (!key.empty()) {
    size_t dot = key.find('.');
    std::string_view part = key.substr(0, dot);
    if (!at->is_object()) return nullptr;
    auto it = at->find(part);
    if (it == at->end()) return nullptr;
    at = &*it;
    key = dot == std::string_view::npos ? std::string_view() : key.substr(dot + 1);
  }
  return at;
}

template <class T, class Check, class Convert>
T Lookup(std::string_view key, T fallback, const char* kind, Check check, Convert convert) {
  SettingsState& state = State();
  std::lock_guard lock(state.mutex);
  const Json* value = Find(state, key);
  if (!value || value->is_null()) return fallback;
  if (check(*value)) return convert(*value);
  if (state.reportedKeys.insert(std::string(key)).second)
    // The value itself stays out of the log: settings hold keys and ids.
    Log::Warning("Setting '" + std::string(key) + "' is not " + kind + " (it is a " + value->type_name() +
                 "); using the built-in default");
  return fallback;
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  return Lookup<std::string>(
      key, std::string(fallback), "a text", [](const Json& v) { return v.is_string(); },
      [](const Json& v) { return v.get<std::string>(); });
}

int Settings::GetInt(std::string_view key, int fallback) {
  return Lookup<int>(
      key, fallback, "a whole number in the Int32 range", [](const Json& v) { return IsInt32(v); },
      [](const Json& v) { return static_cast<int>(v.get<int64_t>()); });
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  return Lookup<bool>(
      key, fallback, "true or false", [](const Json& v) { return v.is_boolean(); },
      [](const Json& v) { return v.get<bool>(); });
}

void Settings::Reload() {
  SettingsState& state = State();
  std::lock_guard lock(state.mutex);
  state.document.reset();
  state.reportedKeys.clear();
}

}  // namespace platform
