// The committed interface art against its sources: regenerated into a temporary folder, every
// output must match what is committed, and nothing stale may be left beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "tests/support/TempFolder.h"
#include "tools/atlaspack/BlockPicture.h"
#include "tools/atlaspack/Picture.h"
#include "tools/atlaspack/Rasteriser.h"
#include "tools/atlaspack/UiArt.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRepo = DR_SOURCE_DIR;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Region {
  std::string name;
  int x, y, w, h;
};

// The sprites of an atlas description; regions are compared one by one, so a small change to a
// small sprite is not lost in the size of the whole picture.
std::vector<Region> AtlasRegions(const fs::path& description) {
  std::vector<Region> regions;
  static const std::regex entry(R"re("(\w+)": \{"x": (\d+), "y": (\d+), "w": (\d+), "h": (\d+)\})re");
  const std::string text = ReadAll(description);
  for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
    regions.push_back({(*it)[1], std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4]), std::stoi((*it)[5])});
  }
  return regions;
}

// Renderer updates may move an anti-aliased edge pixel by a shade; a changed drawing moves many.
// So: same size, and in each region no more than one pixel in a thousand off by more than a few
// levels.
void ExpectSamePicture(const fs::path& made, const fs::path& committed, std::vector<Region> regions = {}) {
  SCOPED_TRACE(committed.string());
  auto read = [](const fs::path& file) {
    return file.extension() == ".gz" ? atlaspack::ReadBlockPicture(file) : atlaspack::ReadPng(file);
  };
  auto a = read(made), b = read(committed);
  ASSERT_TRUE(a.has_value());
  ASSERT_TRUE(b.has_value()) << "committed file missing or unreadable: run scripts/make-ui-art.sh";
  ASSERT_EQ(a->width, b->width);
  ASSERT_EQ(a->height, b->height);
  if (regions.empty()) regions.push_back({"the picture", 0, 0, a->width, a->height});
  for (const auto& r : regions) {
    int off = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        const uint8_t *p = a->At(x, y), *q = b->At(x, y);
        off += std::abs(p[0] - q[0]) > 3 || std::abs(p[1] - q[1]) > 3 || std::abs(p[2] - q[2]) > 3 ||
               std::abs(p[3] - q[3]) > 3;
      }
    }
    EXPECT_LE(off, r.w * r.h / 1000) << off << " pixels of " << r.name
                                     << " differ: run scripts/make-ui-art.sh and commit";
  }
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  if (fs::exists(folder)) {
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace

TEST(UiArtDrift, CommittedArtMatchesItsSources) {
  if (!atlaspack::RasteriserAvailable()) {
    GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin, installed by scripts/deps.sh); "
                    "the drift check of the interface art needs it";
  }
  testsupport::TempFolder out("doorrace-uiart-");
  const fs::path resources = out / "Resources", sheet = out / "ui-atlas.png";
  atlaspack::UiArtResult result;
  std::string error;
  ASSERT_TRUE(
      atlaspack::BuildUiArt({kRepo / "data-src/ui", resources, sheet, kRepo / "data/Resources/Fonts/DejaVuSans.ttf",
                             kRepo / "data-src/tables/Language.csv", kRepo / "data/Resources/Fonts"},
                            result, error))
      << error;

  for (const auto& made : result.written) {
    const fs::path relative = fs::relative(made, made == sheet ? fs::path(out.Path()) : resources);
    const fs::path committed =
        made == sheet ? kRepo / "docs/content/ui-atlas.png" : kRepo / "data/Resources" / relative;
    if (made.filename() == "CommonAtlas.ktx.gz") {
      ExpectSamePicture(made, committed, AtlasRegions(committed.parent_path() / "CommonAtlas.atlas.json"));
    } else if (made.extension() == ".png") {
      ExpectSamePicture(made, committed);
    } else {
      EXPECT_EQ(ReadAll(made), ReadAll(committed)) << committed << " differs: run scripts/make-ui-art.sh and commit";
    }
  }
  // Icons and pictures dropped from the list must not linger in the data folder.
  for (const char* folder :
       {"Icons/Common", "Icons/App", "UI/Settlement/Images", "UI/Start/Images", "UI/Level/Images"}) {
    EXPECT_EQ(FilesIn(resources / folder), FilesIn(kRepo / "data/Resources" / folder)) << folder;
  }
}

TEST(UiArtDrift, ASourceThatDoesNotRenderIsNamedAndNothingIsWritten) {
  if (!atlaspack::RasteriserAvailable()) GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin)";
  testsupport::TempFolder folder("doorrace-uiart-");
  folder.Write("src/art.txt", "atlas UI/A\nsprite good good.svg\nsprite bad bad.svg\n");
  folder.Write("src/good.svg",
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
  folder.Write("src/bad.svg", "<svg this is not");
  atlaspack::UiArtResult result;
  std::string error;
  EXPECT_FALSE(atlaspack::BuildUiArt({folder / "src", folder / "out", "", "", "", ""}, result, error));
  EXPECT_EQ(error, "art.txt:3: sprite 'bad': rsvg-convert failed");
  EXPECT_FALSE(fs::exists(folder / "out"));
}
