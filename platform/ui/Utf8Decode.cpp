// A strict UTF-8 decoder: overlong forms, surrogates and values past U+10FFFF are rejected.
#include "platform/ui/Utf8Decode.h"

namespace platform {

namespace {
constexpr uint32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, and the bits it carries; 0 for a stray byte.
int SequenceLength(unsigned char lead, uint32_t& bits) {
  if (lead < 0x80) {
    bits = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) {
    bits = lead & 0x1F;
    return 2;
  }
  if ((lead & 0xF0) == 0xE0) {
    bits = lead & 0x0F;
    return 3;
  }
  if ((lead & 0xF8) == 0xF0) {
    bits = lead & 0x07;
    return 4;
  }
  return 0;
}

bool Valid(uint32_t cp, int length) {
  static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  return cp >= kMinimum[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}
}  // namespace

std::vector<uint32_t> DecodeUtf8(std::string_view text) {
  std::vector<uint32_t> out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    uint32_t cp = 0;
    int length = SequenceLength(static_cast<unsigned char>(text[i]), cp);
    if (length == 0) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    int taken = 1;
    for (; taken < length && i + taken < text.size(); ++taken) {
      auto c = static_cast<unsigned char>(text[i + taken]);
      if ((c & 0xC0) != 0x80) break;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(taken == length && Valid(cp, length) ? cp : kReplacement);
    i += static_cast<size_t>(taken);
  }
  return out;
}

}  // namespace platform
