// Where the window was and how big, kept in a small file between runs ("window.json" in the
// persistent folder). Only a placement that still lands on one of the displays is used again: a
// monitor unplugged since must not open the game off screen.
#pragma once
#include <optional>
#include <string>

namespace platform {

struct WindowPlacement {
  int x = 0, y = 0, width = 0, height = 0;
};

class WindowPlacementFile {
 public:
  static constexpr const char* kFileName = "window.json";

  // Empty when the file is missing or damaged (a damaged one is logged).
  static std::optional<WindowPlacement> Read(const std::string& path);
  // Replaces the file whole; a failure is logged.
  static void Write(const std::string& path, const WindowPlacement& placement);
};

}  // namespace platform
