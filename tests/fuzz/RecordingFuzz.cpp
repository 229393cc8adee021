// libFuzzer target for the recording reader: any file is read whole, read up to where it was cut
// off, or refused with a reason.
#include <filesystem>

#include "platform/input/Recording.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = (std::filesystem::path(fuzzsupport::ScratchFolder()) / "fuzz.rec").string();
  fuzzsupport::WriteFile(file, data, size);
  std::string error;
  std::optional<platform::Recording> recording = platform::ReadRecording(file, &error);
  if (!recording && error.empty()) __builtin_trap();
  return 0;
}
