// libFuzzer target for the settings file: any bytes as data/settings.json give the file's values
// or the built-in defaults, for every kind of lookup.
#include <filesystem>

#include "platform/storage/Paths.h"
#include "platform/storage/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  platform::Paths::SetDataFolder(fuzzsupport::ScratchFolder());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file =
      (std::filesystem::path(fuzzsupport::ScratchFolder()) / platform::Settings::kFileName).string();
  fuzzsupport::WriteFile(file, data, size);
  platform::Settings::Reload();
  for (const char* key : {"adConfig.server", "adConfig.aesKey", "ads.appId", "analytics.collector", "social.failInit",
                          "adConfig", "a.b.c.d", ""}) {
    platform::Settings::GetString(key, "fallback");
    platform::Settings::GetInt(key, 7);
    platform::Settings::GetBool(key, true);
  }
  return 0;
}
