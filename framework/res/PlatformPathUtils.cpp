// Platform addresses of data files.
#include "framework/res/PlatformPathUtils.h"

#include <filesystem>

#include "platform/device/Device.h"
#include "platform/storage/Paths.h"

namespace qlFW::Res {

using platform::Device;
using platform::PlatformKind;

std::string PlatformPathUtils::ApplicationDataPath() {
  if (!Device::Info().dataPath.empty()) return Device::Info().dataPath;
  return std::filesystem::path(platform::Paths::DataFolder()).parent_path().string();
}

std::string PlatformPathUtils::GetStreamingFilePath(const std::string& relativePath) {
  switch (Device::Platform()) {
    case PlatformKind::Android: return "jar:file://" + ApplicationDataPath() + "!/assets/" + relativePath;
    case PlatformKind::IPhone: return "file://" + ApplicationDataPath() + "/Raw/" + relativePath;
    default:
      return "file://" + ApplicationDataPath() + "/" +
             std::filesystem::path(platform::Paths::DataFolder()).filename().string() + "/" + relativePath;
  }
}

std::string PlatformPathUtils::GetPersistentFilePath(const std::string& relativePath) {
  // An absolute folder already brings its leading slash; a fourth one would not name the same file
  // on every reader.
  std::string folder = platform::Paths::PersistentFolder();
  if (folder.starts_with('/')) folder.erase(0, 1);
  return "file:///" + folder + "/" + relativePath;
}

}  // namespace qlFW::Res
