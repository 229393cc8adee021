// The font reader over the shipped font and damaged copies of it: a damaged font is refused with
// a message naming it, or read and used in full without reading outside its bytes (the sanitizer
// build sees any such read).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/FileBytes.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Font.h"
#include "tests/support/World.h"

namespace {

using platform::Font;

std::vector<uint8_t> ShippedFont() {
  return platform::ReadFileBytes(testsupport::RepoDataFolder() + "/Resources/Fonts/DejaVuSans.ttf").value();
}

// Everything text asks of a font, over characters with kerning pairs, a space, one the font
// lacks and the ends of the character range.
void UseAsText(Font& font) {
  font.Ascent(24);
  font.Descent(24);
  font.LineHeight(24);
  const uint32_t characters[] = {'A', 'V', 'T', 'o', ' ', '7', 0x4E2D, 0xFFFF, 0x10FFFF};
  uint32_t previous = 0;
  for (uint32_t c : characters) {
    font.Advance(c, 24);
    font.Kerning(previous, c, 24);
    font.GlyphAt(c, 24);
    font.GlyphAt(c, 90);
    previous = c;
  }
}

uint32_t BigEndian32(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

// The fonts refused here would fill the console.
class FontReading : public ::testing::Test {
 protected:
  void SetUp() override { platform::Log::SetConsole(false); }
  void TearDown() override { platform::Log::SetConsole(true); }
};

TEST_F(FontReading, ReadsTheShippedFont) {
  std::shared_ptr<Font> font = Font::FromBytes(ShippedFont(), "DejaVuSans");
  ASSERT_TRUE(font);
  EXPECT_GT(font->Ascent(100), 0);
  EXPECT_LT(font->Descent(100), 0);
  EXPECT_GT(font->Advance('W', 100), font->Advance('i', 100));
  EXPECT_LT(font->Kerning('A', 'V', 100), 0);
  EXPECT_GT(font->GlyphAt('A', 32).atlasArea.width, 0);
  EXPECT_EQ(font->GlyphAt(' ', 32).atlasArea.width, 0);
  // A character the font lacks draws as its missing glyph.
  EXPECT_EQ(font->Advance(0x4E2D, 100), font->Advance(0xFFFF, 100));
}

TEST_F(FontReading, AFontCutShortIsRefusedNamingIt) {
  const std::vector<uint8_t> whole = ShippedFont();
  for (int percent = 5; percent <= 95; percent += 5) {
    platform::LogCapture log;
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(whole.size() * percent / 100));
    EXPECT_FALSE(Font::FromBytes(cut, "DejaVuSans")) << percent << " %";
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Font \"DejaVuSans\" is damaged")) << percent << " %";
  }
}

// Changed bytes inside the tables the reader walks (not the outlines' own coordinates, which any
// value suits): each copy is refused or works in full.
TEST_F(FontReading, AFontWithChangedBytesIsRefusedOrWorks) {
  const std::vector<uint8_t> whole = ShippedFont();
  struct Area {
    size_t offset, length;
  };
  std::vector<Area> areas{{0, 12 + 16u * (whole[4] << 8 | whole[5])}};  // the table directory
  for (size_t entry = 12; entry < areas[0].length; entry += 16) {
    const std::string tag(reinterpret_cast<const char*>(&whole[entry]), 4);
    for (const char* walked : {"head", "hhea", "maxp", "hmtx", "cmap", "loca", "kern", "GPOS"})
      if (tag == walked)
        areas.push_back({BigEndian32(whole, entry + 8), std::min<size_t>(BigEndian32(whole, entry + 12), 4096)});
  }
  platform::RandomSource random(20);
  int refused = 0, read = 0;
  for (int trial = 0; trial < 250; ++trial) {
    std::vector<uint8_t> changed = whole;
    const Area& area = areas[random.Range(0, static_cast<int>(areas.size()))];
    for (int n = random.Range(1, 4); n > 0; --n)
      changed[area.offset + random.Range(0, static_cast<int>(area.length))] =
          static_cast<uint8_t>(random.Range(0, 256));
    platform::LogCapture log;
    if (std::shared_ptr<Font> font = Font::FromBytes(changed, "DejaVuSans")) {
      UseAsText(*font);
      ++read;
    } else {
      EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"DejaVuSans\"")) << "trial " << trial;
      ++refused;
    }
  }
  // Both outcomes occur: the changes reach what the checks guard, and harmless ones pass.
  EXPECT_GT(refused, 0);
  EXPECT_GT(read, 0);
}

// The fuzzer's seeds, and what it found once, for every build to go over.
TEST_F(FontReading, EveryFontOfTheFuzzCorpusIsRefusedOrWorks) {
  const std::filesystem::path corpus = std::filesystem::path(DR_SOURCE_DIR) / "tests/fuzz/corpus/font";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (std::shared_ptr<Font> font = Font::FromBytes(platform::ReadFileBytes(entry.path()).value(), "corpus"))
      UseAsText(*font);
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
