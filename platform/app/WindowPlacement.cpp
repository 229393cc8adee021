// The placement file: four whole numbers in a JSON object, written beside and renamed over.
#include "platform/app/WindowPlacement.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int kLargestSide = 16384;

}  // namespace

// A file that cannot be opened returns empty without a log line, as on a first run.
std::optional<WindowPlacement> WindowPlacementFile::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, unparsable text yields a discarded value, which is not an object, so
  // every lookup below comes back empty.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  auto whole = [&](const char* key, int lo, int hi) -> std::optional<int> {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return std::nullopt;
    // Read wide and range-checked before narrowing: 70000 is refused, not cut down to fit.
    long long v = j[key].get<long long>();
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
  };
  std::optional<int> x = whole("x", -kLargestSide, kLargestSide), y = whole("y", -kLargestSide, kLargestSide);
  std::optional<int> w = whole("width", 1, kLargestSide), h = whole("height", 1, kLargestSide);
  if (!x || !y || !w || !h) {
    Log::Warning("Window placement " + path + " is damaged; the window opens at its default place");
    return std::nullopt;
  }
  return WindowPlacement{*x, *y, *w, *h};
}

void WindowPlacementFile::Write(const std::string& path, const WindowPlacement& p) {
  // The temporary file sits in the target's folder, so the rename stays on one file system; the
  // process id keeps two running games from writing the same one.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << nlohmann::json{{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}}.dump() << '\n';
    // Flushing brings out a failed write, such as a full disk, before the rename, so the old file
    // survives it.
    if (!out.flush()) {
      Log::Warning("Cannot keep the window's placement in " + path);
      std::filesystem::remove(temp, ec);
      return;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is taken before remove() reuses ec.
    Log::Warning("Cannot keep the window's placement in " + path + ": " + ec.message());
    std::filesystem::remove(temp, ec);
  }
}

}  // namespace platform
