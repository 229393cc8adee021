// The game's settings file, "settings.json" in the read-only data folder: service addresses,
// application ids, keys and switches, asked for by dotted path into nested objects
// ("adConfig.server" is {"adConfig": {"server": ...}}), with the user's own settings.json laid
// over it key by key (UserSettings.h). Read once, on first use, from any thread, and again only
// when the data folder or the user's config folder changes.
// A missing or damaged file is logged and every lookup answers its fallback; so does a key that
// is absent or holds a value of another kind (that one is logged too, once per key).
#pragma once
#include <string>
#include <string_view>

namespace platform {

class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";

  static std::string GetString(std::string_view key, std::string_view fallback = "");
  static int GetInt(std::string_view key, int fallback = 0);
  static bool GetBool(std::string_view key, bool fallback = false);
  // Forgets what was read; the next lookup reads the file again (tests change the data folder).
  static void Reload();
};

}  // namespace platform
