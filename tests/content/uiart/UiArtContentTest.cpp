// What the panels rely on in the committed atlas: it loads through the resource store as the game
// loads it, every sprite has art, the list in data-src/ui/README.md names exactly its sprites
// with their sizes, the weapon table's icons are there, and the art keeps to its size budget.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "platform/assets/ResourceStore.h"
#include "platform/render/BlockCodec.h"
#include "platform/render/Texture.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "tests/support/World.h"

namespace fs = std::filesystem;

namespace {

// Holds the committed interface art against the other places that describe it: the atlas's JSON,
// the README's table, the weapon table and the single icon files. AtlasSizes reads names and sizes
// straight from the JSON text, apart from the game's loader, and serves as the reference for both
// the loaded atlas and the README. Tests that load through the resource store keep a World alive
// while they do so. Paths start from the repository root held here.
const fs::path kRepo = DR_SOURCE_DIR;

// The pattern follows the file's exact layout, with x, y, w, h in that order and single spaces. An
// entry written differently is left out of the map, which then shows as a wrong sprite count. A
// file that cannot be opened gives an empty map.
std::map<std::string, std::pair<int, int>> AtlasSizes() {
  std::ifstream in(kRepo / "data/Resources/UI/CommonAtlas.atlas.json");
  std::stringstream text;
  text << in.rdbuf();
  std::map<std::string, std::pair<int, int>> sizes;
  static const std::regex entry(
      R"re("(\w+)": \{"x": \d+, "y": \d+, "w": (\d+), "h": (\d+)(, "border": \[\d+, \d+, \d+, \d+\])?\})re");
  const std::string s = text.str();
  for (std::sregex_iterator it(s.begin(), s.end(), entry), end; it != end; ++it) {
    sizes[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3])};
  }
  return sizes;
}

// Share of the sprite's pixels that are more than faintly visible.
double Coverage(const platform::Sprite& sprite) {
  const auto& texture = *sprite.GetTexture();
  const std::vector<uint8_t> rgba =
      platform::BlockCodec::ToRgba8(texture.Format(), texture.Width(), texture.Height(), texture.Pixels());
  const auto area = sprite.Area();
  size_t seen = 0;
  for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
    for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
      // The index is row times texture width plus column, times four bytes, plus 3 for alpha. In a
      // texture 2048 wide, column 1 of row 2 is (4096 + 1) * 4 + 3 = 16391.
      seen += rgba[(static_cast<size_t>(y) * texture.Width() + x) * 4 + 3] >= 64;
    }
  }
  return static_cast<double>(seen) / (area.width * area.height);
}

}  // namespace

TEST(UiArtContent, AtlasLoadsAsTheGameLoadsItAndEverySpriteHasArt) {
  testsupport::World world;
  auto atlas = platform::ResourceStore::Current().Load<platform::SpriteAtlas>("UI/CommonAtlas");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 0u);
  const auto sizes = AtlasSizes();
  // With equal counts, finding each name of the JSON below also shows that the loaded atlas has no
  // further sprites.
  ASSERT_EQ(atlas->SpriteCount(), sizes.size());
  for (const auto& [name, size] : sizes) {
    SCOPED_TRACE(name);
    auto sprite = atlas->GetSprite(name);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->NativeSize().x, size.first);
    // A sprite of 120 by 100 has 12000 pixels, so at least 360 of them must have an alpha of 64 or
    // more.
    EXPECT_GE(Coverage(*sprite), 0.03) << "blank or nearly blank";
  }
  ASSERT_TRUE(atlas->GetSprite("axe"));
  EXPECT_LE(atlas->GetSprite("axe")->GetTexture()->Width(), 2048);
  EXPECT_LE(atlas->GetSprite("axe")->GetTexture()->Height(), 2048);
}

TEST(UiArtContent, ReadmeListsEverySpriteWithItsSize) {
  std::ifstream in(kRepo / "data-src/ui/README.md");
  std::map<std::string, std::pair<int, int>> listed;
  static const std::regex row(R"re(^\| `(\w+)` \| (\d+) x (\d+) \|)re");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    // Lines that are not table rows of this form, headings among them, are passed over. A row such
    // as | `axe` | 120 x 100 | is stored as axe with 120 and 100.
    if (std::regex_search(line, m, row)) listed[m[1]] = {std::stoi(m[2]), std::stoi(m[3])};
  }
  // Comparing whole maps fails for a sprite missing from the README, for one listed but gone from
  // the atlas, and for a changed size.
  EXPECT_EQ(listed, AtlasSizes());
}

TEST(UiArtContent, EveryWeaponIconIsInTheAtlasAndStandsAlone) {
  testsupport::World world;
  auto& store = platform::ResourceStore::Current();
  auto atlas = store.Load<platform::SpriteAtlas>("UI/CommonAtlas");
  ASSERT_TRUE(atlas);
  std::ifstream table(kRepo / "data-src/tables/WeaponConfig.csv");
  std::string line;
  // The three header rows are read and dropped, so that the loop below sees only weapons.
  for (int header = 0; header < 3; ++header) std::getline(table, line);
  int icons = 0;
  while (std::getline(table, line)) {
    std::stringstream cells(line);
    std::string id, res, icon;
    // The icon is the third cell; the first two are read only to get past them.
    std::getline(cells, id, ',');
    std::getline(cells, res, ',');
    std::getline(cells, icon, ',');
    SCOPED_TRACE(icon);
    EXPECT_TRUE(atlas->GetSprite(icon));
    auto single = store.Load<platform::Sprite>("Icons/Common/" + icon);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->NativeSize().x, atlas->GetSprite(icon)->NativeSize().x);
    ++icons;
  }
  // The count also guards the loop: if the table did not open or had no rows, nothing above would
  // run and the test would pass without checking an icon.
  EXPECT_EQ(icons, 6);
}

TEST(UiArtContent, ArtKeepsToItsShareOfTheDataBudget) {
  // file_size throws when the file is missing, so an absent atlas fails the test and is not
  // counted as zero bytes.
  uintmax_t bytes = fs::file_size(kRepo / "data/Resources/UI/CommonAtlas.ktx.gz");
  for (const char* folder : {"data/Resources/Icons/Common", "data/Resources/Icons/App"}) {
    for (const auto& entry : fs::directory_iterator(kRepo / folder)) bytes += entry.file_size();
  }
  // The whole data folder has 4 MB; the interface art takes at most a quarter of it.
  EXPECT_LE(bytes, 1024u * 1024u);
}
