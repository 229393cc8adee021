// The user's own settings: "settings.json" in the XDG config home ($XDG_CONFIG_HOME/doorrace, or
// ~/.config/doorrace), laid over the shipped settings key by key. An object in the user's file
// goes into the shipped object of the same name; any other value replaces the shipped one.
// Internal to the settings reader.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

// Lays the user's file in `folder` over `settings`. A missing file changes nothing; a damaged
// one is logged and changes nothing.
void ApplyUserSettings(nlohmann::json& settings, const std::string& folder);

}  // namespace platform
