// Local addresses: "file://" + a path, and the packaged-data form "jar:file://APK!/assets/REL",
// which on this platform means REL inside the data folder.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file a local URL names; empty for any other URL.
std::optional<std::string> LocalPathOfUrl(std::string_view url);

}  // namespace platform
