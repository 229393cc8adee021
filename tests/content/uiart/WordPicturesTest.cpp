// The pictures that hold words: each language's words go into its own picture, named by the
// image key's text, in the language's font at a size that keeps the widest text within its fit;
// a missing text or a picture name that is no plain file name is refused naming the entry.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/TempFolder.h"
#include "tools/atlaspack/Rasteriser.h"
#include "tools/atlaspack/WordPictures.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFonts = fs::path(DR_SOURCE_DIR) / "data/Resources/Fonts";

constexpr const char* kTable =
    "Id,English,German,Japanese\n"
    "string,string,string,string\n"
    "key,,,\n"
    "image.sign,sign_en,sign_de,sign_ja\n"
    "sign.words,OK,SEHR SEHR SEHR LANG,勝利\n";

constexpr const char* kSource =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="100"><text x="200" y="80" text-anchor="middle" )"
    R"(font-family="{{font}}" font-weight="bold" font-size="{{fontsize}}">{{words}}</text></svg>)";

int InkWidth(const atlaspack::Picture& picture) {
  int left = picture.width, right = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.At(x, y)[3] > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return std::max(0, right - left + 1);
}

atlaspack::WordPicture Sign() {
  atlaspack::WordPicture sign;
  sign.folder = "UI/Test/Images";
  sign.imageKey = "image.sign";
  sign.svg = "sign.svg";
  sign.words = {{"words", "sign.words"}};
  sign.fontSize = 60;
  sign.fit = 300;
  return sign;
}

TEST(WordPictures, EachLanguagesWordsFitTheirPictureInTheLanguagesFont) {
  if (!atlaspack::RasteriserAvailable()) GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin)";
  testsupport::TempFolder folder("doorrace-words-");
  folder.Write("sign.svg", kSource);
  std::string error;
  auto languages = atlaspack::ReadLanguageTexts(kTable, error);
  ASSERT_TRUE(languages) << error;
  ASSERT_EQ(languages->size(), 3u);
  EXPECT_TRUE((*languages)[2].cjk);
  auto made = atlaspack::MakeWordPictures({Sign()}, folder.Path(), *languages, kFonts, folder.Path(), error);
  ASSERT_TRUE(made) << error;
  ASSERT_EQ(made->size(), 3u);
  EXPECT_EQ((*made)[0].assetPath, "UI/Test/Images/sign_en");
  EXPECT_EQ((*made)[1].assetPath, "UI/Test/Images/sign_de");
  EXPECT_EQ((*made)[2].assetPath, "UI/Test/Images/sign_ja");
  const int ok = InkWidth((*made)[0].picture), long_ = InkWidth((*made)[1].picture), cjk = InkWidth((*made)[2].picture);
  EXPECT_GT(ok, 60) << "two letters at their full size";
  EXPECT_LE(long_, 300) << "the long line shrinks to its fit";
  EXPECT_GT(long_, 250) << "and no further";
  // Two ideographs at 60 pixels: the CJK font draws them; DejaVu would draw two narrow boxes.
  EXPECT_GT(cjk, 100);
}

TEST(WordPictures, AMissingTextOrAnUnsafeNameIsRefusedNamingTheEntry) {
  testsupport::TempFolder folder("doorrace-words-");
  std::string error;
  const struct {
    const char* table;
    const char* expected;
  } cases[] = {
      {"Id,English\nstring,string\nkey,\nimage.sign,sign_en\n", "the text table has no text for 'sign.words'"},
      {"Id,English\nstring,string\nkey,\nimage.sign,../sign\nsign.words,OK\n", "the picture's name '../sign'"},
      {"Id,English,Klingon\nstring,string,string\nkey,,\n", "the text table's column 'Klingon' names no language"},
  };
  for (const auto& c : cases) {
    auto languages = atlaspack::ReadLanguageTexts(c.table, error);
    if (languages) {
      EXPECT_FALSE(atlaspack::MakeWordPictures({Sign()}, folder.Path(), *languages, kFonts, folder.Path(), error));
    }
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

}  // namespace
