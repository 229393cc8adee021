// What the fuzz targets share: a quiet log and a private scratch folder for the readers that
// take a path rather than bytes. Header-only: each target is one source file.
#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/app/HeadlessApp.h"
#include "platform/core/Log.h"
#include "platform/storage/Paths.h"

namespace fuzzsupport {

// The log stays in memory: a fuzzer writing every rejected input's message would do little else.
inline void QuietLog() { platform::Log::SetConsole(false); }

// A folder of this process's own, removed when the fuzzer ends its run.
inline const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "doorrace-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }();
  static const bool removeAtExit = [] {
    return std::atexit([] {
             std::error_code ec;
             std::filesystem::remove_all(folder, ec);
           }) == 0;
  }();
  (void)removeAtExit;
  return folder;
}

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) std::abort();
}

// A headless engine over the real data folder, saving into the scratch folder, for the readers
// that build into a running scene or reach the framework's managers.
inline std::unique_ptr<platform::HeadlessApp> StartEngine() {
  platform::Paths::SetDataFolder(DR_SOURCE_DIR "/data");
  platform::Paths::SetPersistentFolder(ScratchFolder());
  return std::make_unique<platform::HeadlessApp>();
}

}  // namespace fuzzsupport
