// The fonts of the texts: the CJK subset is what its generator makes from the text table, every
// character of every text is drawn by the font its language uses (no missing-glyph boxes), and
// the fonts stay small.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/lang/LanguageManager.h"
#include "framework/lang/SystemLanguageNames.h"
#include "framework/qlFWStart.h"
#include "platform/ui/Font.h"
#include "platform/ui/Utf8Decode.h"
#include "tests/lang/ShippedTexts.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using langtest::kSourceDir;

namespace {

// Checks the shipped font files against the generator, the text table and a size limit. The first
// test rebuilds the subset in a temporary folder and compares bytes; the second loads both fonts
// through ShippedFont and looks up each character in the one LanguageManager picks for the
// language; the third adds up file sizes.
const fs::path kFonts = kSourceDir / "data/Resources/Fonts";

std::shared_ptr<platform::Font> ShippedFont(const std::string& assetPath) {
  const fs::path file = kSourceDir / "data/Resources" / (assetPath + ".ttf");
  const std::string bytes = langtest::ReadFile(file);
  return platform::Font::FromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()), file.filename().string());
}

TEST(Fonts, TheCjkSubsetIsWhatTheGeneratorMakesOfTheTable) {
  testsupport::TempFolder temp;
  // The generator writes to the temporary folder, so the shipped files stay untouched and can be
  // compared afterwards.
  const std::string command =
      "cd '" + kSourceDir.string() + "' && data-src/fonts/make_fonts.py --out '" + temp.Path() + "'";
  // Stops here on failure, since without fresh output the comparisons below would only blame the
  // shipped files.
  ASSERT_EQ(std::system(command.c_str()), 0) << "make_fonts.py failed: it needs python3-fonttools and fonts-noto-cjk "
                                                "(scripts/deps.sh)";
  for (const char* file : {"NotoSansCJK-Subset.ttf", "NotoSansCJK-Subset.LICENSE.txt"})
    EXPECT_EQ(langtest::ReadFile(temp / file), langtest::ReadFile(kFonts / file))
        << file << " is out of date: run data-src/fonts/make_fonts.py and commit";
}

TEST(Fonts, EveryCharacterOfEveryTextIsInItsLanguagesFont) {
  const auto cjk = ShippedFont(qlFWStart::kChineseFontPath);
  const auto other = ShippedFont(qlFWStart::kOtherFontPath);
  ASSERT_TRUE(cjk && other);
  int checked = 0;
  for (const LanguageItem& row : langtest::ShippedRows()) {
    std::apply(
        [&](const auto& id, const auto&... languages) {
          (void)id;
          // Runs once for each language column; the key column is left out. The assertion returns
          // from this lambda only, so an unknown language name does not keep the other columns
          // from being checked.
          auto check = [&](const auto& field) {
            const auto language = qlFW::ParseSystemLanguage(field.name);
            ASSERT_TRUE(language) << field.name;
            const auto& font = qlFW::LanguageManager::UsesCjkFont(*language) ? cjk : other;
            // The digits a {0} is filled with are drawn too.
            for (uint32_t c : platform::DecodeUtf8(row.*(field.member) + "0123456789")) {
              EXPECT_TRUE(font->HasGlyph(c))
                  << font->Name() << " lacks U+" << std::hex << c << " of '" << row.Id << "' in " << field.name;
              // Counts the appended digits too: a text of 5 characters adds 15, an empty one 10.
              ++checked;
            }
          };
          (check(languages), ...);
        },
        LanguageItem::Fields());
  }
  // Guards against a table that came back empty or nearly so, with which the loops would pass
  // without checking anything.
  EXPECT_GT(checked, 1000);
}

TEST(Fonts, AllFontsTogetherStayUnderTwoMegabytes) {
  std::uintmax_t bytes = 0;
  // Only .ttf files directly in the folder count; the licence text beside them does not.
  for (const auto& entry : fs::directory_iterator(kFonts))
    if (entry.path().extension() == ".ttf") bytes += entry.file_size();
  EXPECT_LT(bytes, 2u * 1024 * 1024);
}

}  // namespace
