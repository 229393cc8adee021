// Addresses of the application's read-only data files and of the persistent folder, built the
// way each platform's file access wants them (the platform kind comes from platform::Device).
#pragma once
#include <string>

namespace qlFW::Res {

class PlatformPathUtils {
 public:
  // Android: "jar:file://" + data path + "!/assets/" + relativePath; iOS: "file://" + data path +
  // "/Raw/" + relativePath; everywhere else "file://" + data path + "/" + the data folder's name
  // + "/" + relativePath.
  static std::string GetStreamingFilePath(const std::string& relativePath);
  // "file:///" + the persistent folder + "/" + relativePath.
  static std::string GetPersistentFilePath(const std::string& relativePath);

  // The application's data path: the device's, or (when the device names none) the folder that
  // holds the read-only data folder.
  static std::string ApplicationDataPath();
};

}  // namespace qlFW::Res
