// The generator's own checks: the art list's mistakes name their line, template holes must match
// their values, and packed sprites never overlap.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "platform/core/Random.h"
#include "tools/atlaspack/ArtList.h"
#include "tools/atlaspack/Packer.h"
#include "tools/atlaspack/Rasteriser.h"

// Exercises the art-list parser, the template filler and the packer on inputs written in the code,
// without reading any art. The parser and the filler answer an empty result on failure and explain
// it in the caller's error string; the packer answers an empty result alone. This first test
// parses two valid lists field by field, then runs a table of faulty ones. The error string is
// shared by these calls, so each failing call has to write its own message for the comparison to
// hold.
TEST(ArtList, ReadsEntriesAndNamesTheLineOfEachMistake) {
  std::string error;
  auto list = atlaspack::ParseArtList(
      "# comment\natlas UI/CommonAtlas\nsprite a_1 x/a.svg fill=#FF0000 text=7\nicons Icons/Common a_1\n"
      "appicon Icons/App/g app.svg 32 64\nsprite card x/card.svg size=120x100 border=56,40,56,0\n",
      "art.txt", error);
  ASSERT_TRUE(list) << error;
  EXPECT_EQ(list->atlas, "UI/CommonAtlas");
  ASSERT_EQ(list->sprites.size(), 2u);
  EXPECT_EQ(list->sprites[0].params.at("fill"), "#FF0000");
  EXPECT_FALSE(list->sprites[0].border);
  EXPECT_TRUE(list->sprites[1].params.empty()) << "size and border are the list's own, not template values";
  EXPECT_EQ(list->sprites[1].width, 120);
  EXPECT_EQ(list->sprites[1].height, 100);
  // The order is left, bottom, right, top. Opposite sides must fit the size together: here 56 + 56
  // = 112 within 120 and 40 + 0 within 100, whereas the faulty list below asks for 6 + 6 = 12
  // within 10.
  EXPECT_EQ(list->sprites[1].border, (std::array<int, 4>{56, 40, 56, 0}));
  EXPECT_EQ(list->sprites[0].line, 3);
  EXPECT_EQ(list->appIcons[0].sizes, (std::vector<int>{32, 64}));

  list = atlaspack::ParseArtList(
      "atlas A\nwords UI/Start/Images image.logo panels/logo.svg top=logo.top bottom=logo.bottom fontsize=100 "
      "fit=440\n",
      "art.txt", error);
  ASSERT_TRUE(list) << error;
  ASSERT_EQ(list->wordPictures.size(), 1u);
  const atlaspack::WordPicture& words = list->wordPictures[0];
  EXPECT_EQ(words.folder, "UI/Start/Images");
  EXPECT_EQ(words.imageKey, "image.logo");
  EXPECT_EQ(words.svg, "panels/logo.svg");
  // Keys such as top and bottom become template holes, while fontsize and fit are taken out as
  // settings of the entry. The map sorts by hole, so the order in the list does not matter.
  EXPECT_EQ(words.words, (std::map<std::string, std::string>{{"bottom", "logo.bottom"}, {"top", "logo.top"}}));
  EXPECT_EQ(words.fontSize, 100);
  EXPECT_EQ(words.fit, 440);

  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"sprite a x.svg\n", "art.txt:0: no atlas entry"},
      {"atlas A\nsprite a x.svg\nsprite a y.svg\n", "art.txt:3: sprite 'a' is listed twice"},
      {"atlas A\nsprite a-b x.svg\n", "art.txt:2: sprite name 'a-b'"},
      {"atlas A\nsprite a ../x.svg\n", "art.txt:2: source '../x.svg' must be a path inside"},
      {"atlas A\nsprite a x.svg fill\n", "art.txt:2: 'fill' is not key=value"},
      {"atlas A\nicons Icons/Common b\n", "art.txt:2: icon 'b' names no sprite"},
      {"atlas A\nappicon P a.svg 8\n", "art.txt:2: icon size '8'"},
      {"atlas A\nsheet x\n", "art.txt:2: unknown entry 'sheet'"},
      {"atlas A\nsprite a x.svg size=10\n", "art.txt:2: size '10' must be WIDTHxHEIGHT"},
      {"atlas A\nsprite a x.svg size=0x10\n", "art.txt:2: size '0x10' must be WIDTHxHEIGHT"},
      {"atlas A\nsprite a x.svg border=1,2,3\n", "art.txt:2: border '1,2,3' must be LEFT,BOTTOM,RIGHT,TOP"},
      {"atlas A\nsprite a x.svg border=1,-2,3,4\n", "art.txt:2: border '1,-2,3,4' must be"},
      {"atlas A\nsprite a x.svg size=10x10 border=6,0,6,0\n", "art.txt:2: sprite 'a': its border does not fit"},
      {"atlas A\nwords F image.k\n", "art.txt:2: expected: words FOLDER IMAGE_KEY"},
      {"atlas A\nwords ../F image.k t.svg t=a.b fontsize=9 fit=9\n", "art.txt:2: expected: words FOLDER IMAGE_KEY"},
      {"atlas A\nwords F image.k t.svg fontsize=9 fit=9\n", "art.txt:2: a words entry needs at least one HOLE"},
      {"atlas A\nwords F image.k t.svg t=a.b fit=9\n", "art.txt:2: a words entry needs at least one HOLE"},
      {"atlas A\nwords F image.k t.svg t=a.b fontsize=0 fit=9\n", "art.txt:2: fontsize '0' must be a whole"},
      {"atlas A\nwords F image.k t.svg font=a.b fontsize=9 fit=9\n", "art.txt:2: the hole {{font}} is the language's"},
      {"atlas A\nwords F image.k t.svg t=a/b fontsize=9 fit=9\n", "art.txt:2: 't=a/b' must be HOLE=TEXT_KEY"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(atlaspack::ParseArtList(c.text, "art.txt", error)) << c.text;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the message begins with the expected text.
    EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
  }
}

TEST(ArtList, TemplateHolesAndValuesMustMatch) {
  std::string error;
  // A hole may occur more than once and is filled each time: a, b, a becomes 1, 2, 1.
  EXPECT_EQ(atlaspack::FillTemplate("<t>{{a}}{{b}}{{a}}</t>", {{"a", "1"}, {"b", "2"}}, error), "<t>121</t>");
  EXPECT_FALSE(atlaspack::FillTemplate("{{a}}", {}, error));
  EXPECT_NE(error.find("{{a}} has no value"), std::string::npos);
  // A value that no hole uses is an error as well, so a misspelt key in the list does not pass
  // unnoticed.
  EXPECT_FALSE(atlaspack::FillTemplate("plain", {{"fil", "#fff"}}, error));
  EXPECT_NE(error.find("'fil' fills no hole"), std::string::npos);
  // An opening without its closing braces fails even though a value for that name is given.
  EXPECT_FALSE(atlaspack::FillTemplate("{{a", {{"a", "1"}}, error));
}

TEST(Packer, SpritesLieInsideThePictureApartByThePadding) {
  // The seed is fixed, so a failure can be repeated with the same boxes.
  platform::RandomSource random(7);
  std::vector<atlaspack::Size> sizes;
  for (int i = 0; i < 120; ++i) sizes.push_back({random.Range(8, 400), random.Range(8, 300)});
  // One long, low strip joins the mix, far wider than the random boxes.
  sizes.push_back({1500, 40});
  const int padding = 2;
  auto layout = atlaspack::Pack(sizes, padding);
  ASSERT_TRUE(layout);
  long used = 0;
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto p = layout->positions[i];
    ASSERT_GE(p.x, padding);
    ASSERT_GE(p.y, padding);
    ASSERT_LE(p.x + sizes[i].width + padding, layout->width);
    ASSERT_LE(p.y + sizes[i].height + padding, layout->height);
    // Each sprite is counted with its padding on all four sides, so the strip of 1500 by 40 uses
    // 1504 by 44. The fill ratio below thus does not count the required gaps as waste.
    used += static_cast<long>(sizes[i].width + 2 * padding) * (sizes[i].height + 2 * padding);
    for (size_t j = 0; j < i; ++j) {
      const auto q = layout->positions[j];
      // Both neighbours bring their own padding, so the gap is twice that. A sprite at x 2 and 10
      // wide needs the next to start at 2 + 10 + 4 = 16 or later. Being apart in one direction is
      // enough.
      const bool apart = p.x + sizes[i].width + 2 * padding <= q.x || q.x + sizes[j].width + 2 * padding <= p.x ||
                         p.y + sizes[i].height + 2 * padding <= q.y || q.y + sizes[j].height + 2 * padding <= p.y;
      ASSERT_TRUE(apart) << i << " overlaps " << j;
    }
  }
  // Skyline packing of mixed boxes stays well above two thirds full.
  EXPECT_GT(static_cast<double>(used) / (static_cast<double>(layout->width) * layout->height), 0.7);
  // A sprite too large for any picture the packer will make gives no layout at all, instead of one
  // that leaves it out.
  EXPECT_FALSE(atlaspack::Pack({{5000, 10}}, padding));
}
