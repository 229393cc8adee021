// Textures in the formats they are kept in, drawn in a real window: blocks and glyph coverage show
// as the RGBA pictures they stand for, whether the driver takes them as they are or they are
// decoded on the way up.
#include <gtest/gtest.h>

#include <string>

#include "platform/render/BlockCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/GlResourceCache.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Texture.h"
#include "tests/platform/window/WindowFixture.h"

namespace windowtest {
namespace {

using namespace platform;

// Bigger than the pictures that go up decoded wherever the driver takes blocks.
constexpr int kWidth = 128, kHeight = 64;

// Flat colours with an outline, blocks of alpha steps: what interface art looks like.
std::vector<uint8_t> Art(int width = kWidth, int height = kHeight) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool outline = y % 4 == 0;
      rgba.insert(rgba.end(), {static_cast<uint8_t>(outline ? 35 : 240), static_cast<uint8_t>(outline ? 38 : 120),
                               static_cast<uint8_t>(outline ? 58 : 30),
                               static_cast<uint8_t>(x % 8 < 4 ? 255 : 60 * (y % 4))});
    }
  }
  return rgba;
}

std::shared_ptr<Texture> PointSampled(std::shared_ptr<Texture> texture) {
  texture->SetFilter(FilterMode::Point);
  return texture;
}

Quad2D Box(Rect r, std::shared_ptr<Texture> texture, Color color = Color::White()) {
  Quad2D q;
  q.corners = {Vector2{r.x, r.y}, Vector2{r.x, r.YMax()}, Vector2{r.XMax(), r.YMax()}, Vector2{r.XMax(), r.y}};
  q.texture = std::move(texture);
  q.color = color;
  return q;
}

// Each kept picture beside the RGBA8 picture it stands for, sampled at every texel's centre.
TEST_F(WindowTest, BlocksAndCoverageDrawAsThePicturesTheyStandFor) {
  SceneObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
  const Rect area = app->ScreenArea();
  const std::vector<uint8_t> bc3 = BlockCodec::Encode(PixelFormat::Bc3, kWidth, kHeight, Art());
  const std::vector<uint8_t> coverage = {0, 40, 80, 120, 160, 200, 240, 255};
  struct Pair {
    std::shared_ptr<Texture> kept, reference;
    Color tint;
  };
  const std::vector<Pair> pairs = {
      {PointSampled(Texture::FromData(PixelFormat::Bc3, kWidth, kHeight, bc3)),
       PointSampled(Texture::FromPixels(kWidth, kHeight, BlockCodec::ToRgba8(PixelFormat::Bc3, kWidth, kHeight, bc3))),
       Color::White()},
      {PointSampled(Texture::FromData(PixelFormat::Alpha8, 8, 1, coverage)),
       PointSampled(Texture::FromPixels(8, 1, BlockCodec::ToRgba8(PixelFormat::Alpha8, 8, 1, coverage))),
       {1, 0.5f, 0, 1}},
  };
  const float rowHeight = area.height / static_cast<float>(pairs.size());
  app->GetEngine().AddStage(FrameStage::Render, 50, [&] {
    for (size_t i = 0; i < pairs.size(); ++i) {
      const float y = rowHeight * static_cast<float>(i);
      Renderer2D::Get().Submit(Box({0, y, area.width / 2, rowHeight}, pairs[i].kept, pairs[i].tint));
      Renderer2D::Get().Submit(Box({area.width / 2, y, area.width / 2, rowHeight}, pairs[i].reference, pairs[i].tint));
    }
  });
  app->Frame();
  std::optional<FrameImage> image = app->FrameAndCapture();
  ASSERT_TRUE(image);
  const int half = image->width / 2, row = image->height / static_cast<int>(pairs.size());
  for (size_t i = 0; i < pairs.size(); ++i) {
    const int w = pairs[i].kept->Width(), h = pairs[i].kept->Height();
    for (int ty = 0; ty < h; ++ty) {
      for (int tx = 0; tx < w; ++tx) {
        const int x = (2 * tx + 1) * half / (2 * w), y = static_cast<int>(i) * row + (2 * ty + 1) * row / (2 * h);
        const Pixel kept = At(*image, x, y), reference = At(*image, x + half, y);
        SCOPED_TRACE("picture " + std::to_string(i) + " texel " + std::to_string(tx) + "," + std::to_string(ty));
        EXPECT_NEAR(kept.r, reference.r, 2);
        EXPECT_NEAR(kept.g, reference.g, 2);
        EXPECT_NEAR(kept.b, reference.b, 2);
      }
    }
  }
}

bool DriverHasS3tc() {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    if (std::string(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)))) ==
        "GL_EXT_texture_compression_s3tc")
      return true;
  }
  return false;
}

// A driver without S3TC gets the blocks decoded to RGBA8; one with it gets the blocks themselves,
// but for the smallest pictures, which go up decoded everywhere.
TEST_F(WindowTest, BlocksGoUpAsBlocksWhereTheDriverTakesThemAndDecodedElsewhere) {
  struct Case {
    int width, height;
    bool blocksWhereSupported;
  };
  for (const Case& c : {Case{kWidth, kHeight, true}, Case{64, 64, false}, Case{8, 4, false}}) {
    const std::vector<uint8_t> bc1 = BlockCodec::Encode(PixelFormat::Bc1, c.width, c.height, Art(c.width, c.height));
    auto texture = Texture::FromData(PixelFormat::Bc1, c.width, c.height, bc1);
    const std::vector<uint8_t> decoded = BlockCodec::ToRgba8(PixelFormat::Bc1, c.width, c.height, bc1);
    for (BlockUploads uploads : {BlockUploads::WhereSupported, BlockUploads::Decoded}) {
      SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) +
                   (uploads == BlockUploads::Decoded ? " decoded" : " where supported"));
      GlResourceCache cache(uploads);
      glBindTexture(GL_TEXTURE_2D, cache.TextureFor(texture.get()));
      GLint compressed = -1;
      glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
      EXPECT_EQ(compressed == GL_TRUE,
                c.blocksWhereSupported && uploads == BlockUploads::WhereSupported && DriverHasS3tc());
      std::vector<uint8_t> back(decoded.size());
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back.data());
      int largest = 0;
      for (size_t i = 0; i < back.size(); ++i) largest = std::max(largest, std::abs(back[i] - decoded[i]));
      EXPECT_LE(largest, compressed == GL_TRUE ? 2 : 0);  // drivers round the mixed colours their way
    }
  }
}

}  // namespace
}  // namespace windowtest
