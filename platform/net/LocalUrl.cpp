// Mapping local URLs to files.
#include "platform/net/LocalUrl.h"

#include <filesystem>

#include "platform/storage/Paths.h"

namespace platform {

// Recognises the two local forms by their prefix and turns them into file paths, without checking
// that the file exists.
std::optional<std::string> LocalPathOfUrl(std::string_view url) {
  constexpr std::string_view kFile = "file://", kJar = "jar:file://", kAssets = "!/assets/";
  if (url.starts_with(kJar)) {
    size_t assets = url.find(kAssets);
    if (assets == std::string_view::npos) return std::nullopt;
    std::string_view relative = url.substr(assets + kAssets.size());
    return (std::filesystem::path(Paths::DataFolder()) / std::string(relative)).string();
  }
  if (url.starts_with(kFile)) return std::string(url.substr(kFile.size()));
  return std::nullopt;
}

}  // namespace platform
