// Making the install id: 128 random bits in hex, written to a temp file and linked into place,
// so two runs starting together on one save folder agree on the id the first of them made.
#include "framework/sdk/InstallId.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/core/Log.h"

namespace qlFW::SDK {
namespace {

namespace fs = std::filesystem;

constexpr size_t kIdLength = 32;

bool IsId(const std::string& text) {
  return text.size() == kIdLength &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

std::string ReadId(const fs::path& file) {
  std::ifstream in(file);
  std::string text;
  std::getline(in, text);
  return text;
}

// Not from the game's random source: a seeded run must not change what it draws.
std::string NewId() {
  std::random_device device;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(device()));
    id += part;
  }
  return id;
}

}  // namespace

std::string InstallId::ReadOrMake(const std::string& folder) {
  const fs::path file = fs::path(folder) / kFileName;
  if (std::string id = ReadId(file); IsId(id)) return id;
  std::error_code ec;
  fs::create_directories(folder, ec);
  const fs::path temp = fs::path(folder) / (std::string(kFileName) + ".tmp" + std::to_string(::getpid()));
  {
    std::ofstream out(temp, std::ios::trunc);
    out << NewId() << '\n';
    if (!out.flush()) {
      platform::Log::Error("analytics: cannot write the install id into " + folder);
      fs::remove(temp, ec);
      return {};
    }
  }
  // link() never replaces: a run that got there first keeps its id. A damaged file is replaced.
  // A file system without hard links (the browser's, where a page has its save folder to itself)
  // has only the rename.
  if (::link(temp.c_str(), file.c_str()) != 0) {
    const bool taken = errno == EEXIST;
    if (!taken || !IsId(ReadId(file))) {
      if (taken)
        platform::Log::Warning("analytics: the install id in " + file.string() + " was damaged; made a new one");
      fs::rename(temp, file, ec);
    }
  }
  fs::remove(temp, ec);
  std::string id = ReadId(file);
  return IsId(id) ? id : std::string();
}

}  // namespace qlFW::SDK
