// Reading the user's settings file and merging it into the shipped settings.
#include "platform/storage/UserSettings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/core/JsonTextCheck.h"
#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace platform {
namespace {

// Recurses only where both sides hold an object: {"a":{"x":1,"y":2}} merged with {"a":{"x":5}}
// keeps y at 2 and sets x to 5. Arrays and nulls replace the old value whole.
void Merge(nlohmann::json& into, const nlohmann::json& from) {
  for (auto it = from.begin(); it != from.end(); ++it) {
    // For a key `into` lacks, operator[] inserts a null, which is no object, so the user's value
    // is then assigned whole.
    nlohmann::json& target = into[it.key()];
    if (target.is_object() && it->is_object()) {
      Merge(target, *it);
    } else {
      target = *it;
    }
  }
}

}  // namespace

void ApplyUserSettings(nlohmann::json& settings, const std::string& folder) {
  if (folder.empty()) return;
  const std::string file = (std::filesystem::path(folder) / Settings::kFileName).string();
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  const std::string bytes = text.str();
  if (std::optional<std::string> fault = JsonTextFault(bytes)) {
    Log::Error("User settings file " + file + " is damaged (" + *fault + "); the shipped settings hold");
    return;
  }
  // With exceptions off, a failed parse comes back as a discarded value.
  nlohmann::json user = nlohmann::json::parse(bytes, nullptr, false);
  if (user.is_discarded() || !user.is_object()) {
    Log::Error("User settings file " + file + " is damaged (not a JSON object); the shipped settings hold");
    return;
  }
  // First change to `settings`, so the early returns above leave it untouched.
  Merge(settings, user);
  Log::Message("Settings: the shipped ones with the user's from " + file);
}

}  // namespace platform
