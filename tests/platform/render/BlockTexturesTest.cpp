// Block-compressed pictures: BC1 and BC3 blocks made and read back, their KTX files (and the gzip
// they ship in) read as the game reads them, refused with a reason when damaged, and loaded from
// the store without their blocks until something wants them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/render/BlockCodec.h"
#include "platform/render/Gunzip.h"
#include "platform/render/KtxCodec.h"
#include "platform/render/Texture.h"
#include "tests/platform/assets/AssetsFixture.h"

namespace rendertest {
namespace {

using namespace platform;

// A 10 x 6 picture (blocks past both edges): flat panels with a dark outline, an alpha ramp.
std::vector<uint8_t> Art(int width, int height) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool outline = x == 0 || y == 0 || x == width - 1 || y == height - 1;
      const uint8_t r = outline ? 35 : (x < width / 2 ? 240 : 90), g = outline ? 38 : 120, b = outline ? 58 : 200;
      rgba.insert(rgba.end(), {r, g, b, static_cast<uint8_t>(255 - x * 20)});
    }
  }
  return rgba;
}

// A block holds four colours on a line: a third colour off it (an outline between two fills) is
// off by tens of levels, while the mean stays low. Swapped channels or rows are off by far more.
void ExpectClose(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  ASSERT_EQ(a.size(), b.size());
  int largest = 0;
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    largest = std::max(largest, std::abs(a[i] - b[i]));
    sum += std::abs(a[i] - b[i]);
  }
  EXPECT_LE(largest, 80);
  EXPECT_LE(sum / static_cast<double>(a.size()), 8.0);
}

TEST(BlockTextures, BlocksDecodeCloseToThePicturesTheyWereMadeFrom) {
  const std::vector<uint8_t> art = Art(10, 6);
  const std::vector<uint8_t> bc3 = BlockCodec::Encode(PixelFormat::Bc3, 10, 6, art);
  ASSERT_EQ(bc3.size(), 3u * 2u * 16u);
  ExpectClose(art, BlockCodec::ToRgba8(PixelFormat::Bc3, 10, 6, bc3));

  std::vector<uint8_t> opaque = art;
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  const std::vector<uint8_t> bc1 = BlockCodec::Encode(PixelFormat::Bc1, 10, 6, opaque);
  ASSERT_EQ(bc1.size(), 3u * 2u * 8u);
  ExpectClose(opaque, BlockCodec::ToRgba8(PixelFormat::Bc1, 10, 6, bc1));

  // Two flat colours in a block come back exactly as 565 holds them, whatever the alpha beside.
  std::vector<uint8_t> two(4 * 4 * 4);
  for (size_t p = 0; p < 16; ++p) {
    const bool left = p % 4 < 2;
    const uint8_t px[4] = {static_cast<uint8_t>(left ? 255 : 0), 0, static_cast<uint8_t>(left ? 0 : 255),
                           static_cast<uint8_t>(p < 8 ? 255 : 0)};
    std::copy_n(px, 4, &two[p * 4]);
  }
  const std::vector<uint8_t> twoBack =
      BlockCodec::ToRgba8(PixelFormat::Bc3, 4, 4, BlockCodec::Encode(PixelFormat::Bc3, 4, 4, two));
  for (size_t p = 0; p < 8; ++p) EXPECT_EQ(std::vector<uint8_t>(&twoBack[p * 4], &twoBack[p * 4 + 4]),
                                           std::vector<uint8_t>(&two[p * 4], &two[p * 4 + 4]));

  EXPECT_TRUE(BlockCodec::Encode(PixelFormat::Bc3, 10, 6, std::vector<uint8_t>(7)).empty());
  EXPECT_TRUE(BlockCodec::ToRgba8(PixelFormat::Bc1, 10, 6, bc3).empty());
  EXPECT_EQ(BlockCodec::ToRgba8(PixelFormat::Alpha8, 2, 1, {0, 200}),
            (std::vector<uint8_t>{255, 255, 255, 0, 255, 255, 255, 200}));
}

KtxCodec::Image SmallImage() {
  return {PixelFormat::Bc3, 10, 6, BlockCodec::Encode(PixelFormat::Bc3, 10, 6, Art(10, 6))};
}

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

TEST(BlockTextures, KtxFilesReadBackAndDamagedOnesAreRefusedWithAReason) {
  const KtxCodec::Image image = SmallImage();
  const std::vector<uint8_t> file = KtxCodec::Encode(image);
  std::string why;
  std::optional<KtxCodec::Image> read = KtxCodec::Parse(file, why);
  ASSERT_TRUE(read) << why;
  EXPECT_EQ(read->format, PixelFormat::Bc3);
  EXPECT_EQ(read->width, 10);
  EXPECT_EQ(read->height, 6);
  EXPECT_EQ(read->blocks, image.blocks);

  // Header fields by their byte offset: 12 identifier bytes, then 32-bit fields.
  struct Damage {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> apply;
    const char* why;
  };
  const Damage damages[] = {
      {"another identifier", [](auto& b) { b[5] = '2'; }, "not a KTX 1.1 file"},
      {"cut inside the header", [](auto& b) { b.resize(40); }, "not a KTX 1.1 file"},
      {"big-endian", [](auto& b) { Put32(b, 12, 0x01020304); }, "not little-endian"},
      {"RGBA8 pixels", [](auto& b) { Put32(b, 28, 0x8058); }, "not BC1 or BC3 blocks"},
      {"no width", [](auto& b) { Put32(b, 36, 0); }, "a size out of 1 to 8192 pixels a side"},
      {"too tall", [](auto& b) { Put32(b, 40, 100000); }, "a size out of 1 to 8192 pixels a side"},
      {"a volume", [](auto& b) { Put32(b, 44, 4); }, "not a single 2D picture of one level"},
      {"a cube", [](auto& b) { Put32(b, 52, 6); }, "not a single 2D picture of one level"},
      {"key values past the end", [](auto& b) { Put32(b, 60, 0xFFFFFFF0u); },
       "its blocks are cut short or their count is wrong"},
      {"blocks cut short", [](auto& b) { b.resize(b.size() - 1); }, "its blocks are cut short or their count is wrong"},
      {"a wrong block count", [](auto& b) { Put32(b, 36, 16); }, "its blocks are cut short or their count is wrong"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    std::vector<uint8_t> bytes = file;
    d.apply(bytes);
    why.clear();
    EXPECT_FALSE(KtxCodec::Parse(bytes, why));
    EXPECT_EQ(why, d.why);
  }
}

TEST(BlockTextures, GzipFilesUnpackAndDamagedOnesAreRefused) {
  // "door race " eight times, gzipped with its file name in the header.
  const std::vector<uint8_t> gzip = {0x1f, 0x8b, 0x08, 0x08, 0x00, 0x00, 0x00, 0x00, 0x02, 0xff, 0x78, 0x2e, 0x74,
                                     0x78, 0x74, 0x00, 0x4b, 0xc9, 0xcf, 0x2f, 0x52, 0x28, 0x4a, 0x4c, 0x4e, 0x55,
                                     0x48, 0xa1, 0x0a, 0x0b, 0x00, 0xef, 0x6b, 0x78, 0xbd, 0x50, 0x00, 0x00, 0x00};
  std::string why, expected;
  for (int i = 0; i < 8; ++i) expected += "door race ";
  std::optional<std::vector<uint8_t>> bytes = Gunzip(gzip, 1000, why);
  ASSERT_TRUE(bytes) << why;
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), expected);

  std::vector<uint8_t> badSum = gzip;
  badSum[gzip.size() - 6] ^= 1;
  std::vector<uint8_t> badStream = gzip;
  badStream[20] ^= 0x40;
  const std::pair<std::vector<uint8_t>, const char*> refused[] = {
      {{gzip.begin(), gzip.begin() + 12}, "not a gzip file"},
      {badSum, "damaged compressed data"},
      {badStream, "damaged compressed data"},
  };
  for (const auto& [damaged, reason] : refused) {
    why.clear();
    EXPECT_FALSE(Gunzip(damaged, 1000, why));
    EXPECT_EQ(why, reason);
  }
  why.clear();
  EXPECT_FALSE(Gunzip(gzip, 79, why));  // unpacks to 80 bytes
  EXPECT_EQ(why, "a gzip header or size out of bounds");
}

class BlockTextureFiles : public assetstest::AssetsTest {
 protected:
  std::filesystem::path WriteKtx(const std::string& relative, const std::vector<uint8_t>& bytes) {
    std::filesystem::path file = std::filesystem::path(DataFolder()) / "Resources" / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return file;
  }
  void TearDown() override { Texture::SetDeferFilePixels(false); }
};

TEST_F(BlockTextureFiles, AKtxFileLoadsAsBlocksReadOnlyWhenWanted) {
  const KtxCodec::Image image = SmallImage();
  const std::filesystem::path file = WriteKtx("Doors/Crack.ktx", KtxCodec::Encode(image));
  Texture::SetDeferFilePixels(true);  // as a headless run
  auto texture = Store().Load<Texture>("Doors/Crack");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Name(), "Crack");
  EXPECT_EQ(texture->Format(), PixelFormat::Bc3);
  EXPECT_EQ(texture->Width(), 10);
  // Nothing was kept of the file: its blocks are read again when first wanted, and after release.
  EXPECT_EQ(texture->Pixels(), image.blocks);
  texture->ReleasePixels();
  EXPECT_EQ(texture->Pixels(), image.blocks);

  // A file replaced by a damaged one after the load leaves the picture blank, the fault logged.
  std::vector<uint8_t> damaged = KtxCodec::Encode(image);
  damaged.resize(damaged.size() / 2);
  WriteKtx("Doors/Crack.ktx", damaged);
  LogCapture log;
  texture->ReleasePixels();
  EXPECT_EQ(texture->Pixels(), std::vector<uint8_t>(image.blocks.size(), 0));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Crack.ktx"));

  WriteKtx("Doors/Broken.ktx", damaged);
  EXPECT_FALSE(Store().Load<Texture>("Doors/Broken"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.ktx': its blocks are cut short"));
}

}  // namespace
}  // namespace rendertest
