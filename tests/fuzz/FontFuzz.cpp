// libFuzzer target for the font reader: any bytes give a font whose metrics and glyphs can all be
// asked for, or nothing with the fault logged.
#include <vector>

#include "platform/ui/Font.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<platform::Font> font = platform::Font::FromBytes(std::vector<uint8_t>(data, data + size), "fuzz.ttf");
  if (!font) return 0;
  font->Ascent(24);
  font->Descent(24);
  font->LineHeight(24);
  // Latin with kerning pairs, a space, digits, a character most fonts lack, and the ends of the
  // basic plane and beyond.
  const uint32_t codepoints[] = {'A', 'V', 'T', 'o', ' ', '0', '9', 0x4E2D, 0xFFFF, 0x1F600, 0x10FFFF};
  uint32_t previous = 0;
  for (uint32_t c : codepoints) {
    font->Advance(c, 24);
    font->Kerning(previous, c, 24);
    font->GlyphAt(c, 24);
    font->GlyphAt(c, 90);
    previous = c;
  }
  return 0;
}
