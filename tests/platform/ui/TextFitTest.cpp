// A text too wide for its box: set smaller down to the floor, then wrapped at spaces or between
// CJK characters; what still does not fit says it overflows.
#include <gtest/gtest.h>

#include "platform/core/FileBytes.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/World.h"

using namespace platform;

namespace {

// Measures each text in a loaded font at size 40, then hands TextFit::Fit boxes sized as fractions
// of that width, so the expected sizes follow from ratios and not from the font's own numbers. The
// first test runs a table through one loop and compares the shown text, the overflow flag and the
// size. The second fits a line of Japanese and checks where it may break. Fonts are read from the
// repository's data folder, and a file that cannot be read ends the test at value().
std::shared_ptr<Font> LoadFont(const std::string& name) {
  return Font::FromBytes(ReadFileBytes(testsupport::RepoDataFolder() + "/Resources/Fonts/" + name + ".ttf").value(),
                         name);
}

TEST(TextFit, ShrinksThenWrapsThenOverflows) {
  const auto font = LoadFont("DejaVuSans");
  const float wide = TextLayout::PreferredWidth(*font, "PICK THE TOOL", 40);
  struct Case {
    std::string text;
    Vector2 box;
    float size;
    std::string shown;
    bool overflows;
  };
  // With 40 as the starting size, a box 0.8 as wide as the text gives 40 * 0.8 = 32. At 0.6 one
  // line would need 24, below the 28 these cases stop at, so the text wraps at 28. Height matters
  // too: two lines fit in 80 but not in 40. Three given lines that are narrow enough keep size 40
  // and overflow a height of 60. An empty box leaves text and size as they were.
  const Case cases[] = {
      {"PICK THE TOOL", {wide + 1, 60}, 40, "PICK THE TOOL", false},
      {"PICK THE TOOL", {wide * 0.8f, 60}, 32, "PICK THE TOOL", false},
      {"PICK THE TOOL", {wide * 0.6f, 80}, 28, "PICK THE\nTOOL", false},
      {"PICK THE TOOL", {wide * 0.6f, 40}, 28, "PICK THE\nTOOL", true},
      {"PICKTHETOOL", {wide * 0.4f, 200}, 28, "PICKTHETOOL", true},
      {"ONE\nTWO\nTHREE", {wide, 60}, 40, "ONE\nTWO\nTHREE", true},
      {"ANY", {0, 0}, 40, "ANY", false},
  };
  for (const Case& c : cases) {
    const FittedText fitted = TextFit::Fit(*font, c.text, 40, 1, c.box);
    EXPECT_EQ(fitted.text, c.shown) << c.text << " in " << c.box.x;
    EXPECT_EQ(fitted.overflows, c.overflows) << c.text << " in " << c.box.x << " x " << c.box.y;
    EXPECT_NEAR(fitted.size, c.size, 1) << c.text << " in " << c.box.x;
  }
}

TEST(TextFit, CjkTextBreaksBetweenCharactersButNotBeforeClosingPunctuation) {
  const auto font = LoadFont("NotoSansCJK-Subset");
  const std::string text = "矢印を緑に合わせよう！";
  const float width = TextLayout::PreferredWidth(*font, text, 40);
  // One line would need 40 * 0.55 = 22, under the floor of 28, so the text has to break.
  const FittedText fitted = TextFit::Fit(*font, text, 40, 1, {width * 0.55f, 200});
  ASSERT_NE(fitted.text.find('\n'), std::string::npos) << fitted.text;
  EXPECT_FALSE(fitted.overflows) << fitted.text;
  EXPECT_FALSE(fitted.text.ends_with("\n！")) << fitted.text;
  std::string joined = fitted.text;
  // Wrapping may only insert newlines: with them removed, the text must match byte for byte.
  std::erase(joined, '\n');
  EXPECT_EQ(joined, text);
}

}  // namespace
