// libFuzzer target for the forward-only JSON scanner and the mesh files read with it: any text is
// walked whole or refused with the scanner's error, never read past its end.
#include <string>
#include <string_view>

#include "platform/assets/JsonScanner.h"
#include "platform/render/Mesh.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using platform::JsonScanner;

// Reads every value the way the mesh reader does, whatever the structure.
void Walk(JsonScanner& in) {
  switch (in.Next()) {
    case JsonScanner::Kind::Object: {
      in.BeginObject();
      std::string key;
      while (in.NextKey(key)) Walk(in);
      break;
    }
    case JsonScanner::Kind::Array:
      in.BeginArray();
      while (in.NextElement()) Walk(in);
      break;
    case JsonScanner::Kind::String: in.ReadString(); break;
    case JsonScanner::Kind::Number: {
      uint64_t whole = 0;
      if (!in.ReadWholeNumber(whole)) in.ReadNumber();
      break;
    }
    case JsonScanner::Kind::Literal: in.SkipValue(); break;
    case JsonScanner::Kind::End: break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    JsonScanner in(text);
    Walk(in);
    in.ExpectEnd();
  } catch (const JsonScanner::Error& e) {
    if (e.at > size) __builtin_trap();
  }
  try {
    JsonScanner in(text);
    in.SkipValue();
    in.ExpectEnd();
  } catch (const JsonScanner::Error&) {
  }
  platform::Mesh::FromFile(std::vector<uint8_t>(data, data + size), "fuzz.mesh");
  return 0;
}
