// Atlas sprites drawn by the real renderer in a window (Xvfb in CI) look like their art: the
// right area of the atlas picture, the right way up, at their native size. Skipped only when no
// display can be opened.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/SdlApp.h"
#include "platform/assets/ResourceStore.h"
#include "platform/device/Device.h"
#include "platform/render/BlockCodec.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/storage/Paths.h"
#include "platform/ui/SpriteAtlas.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/WindowTest.h"

namespace {

using namespace platform;

const Color kBackground{1, 0, 1, 1};  // a colour none of the art uses

class AtlasOnScreenTest : public testsupport::WindowTest {
 protected:
  AtlasOnScreenTest() { windowOptions.hidden = true; }

  // The share of flat-coloured spots of the sprite (art and transparent parts alike) whose pixel
  // on screen has the colour the art has there, over the background.
  double MatchingShare(const Sprite& sprite, Vector2 centre) const {
    const Texture& texture = *sprite.GetTexture();
    const Rect area = sprite.Area();
    // The art as the driver samples it (the atlas ships as blocks).
    const std::vector<uint8_t> rgba =
        BlockCodec::ToRgba8(texture.Format(), texture.Width(), texture.Height(), texture.Pixels());
    auto texel = [&](int x, int y) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * texture.Width() + x) * 4];
      const float a = p[3] / 255.0f;
      return std::array<int, 3>{static_cast<int>(p[0] * a + kBackground.r * 255 * (1 - a)),
                                static_cast<int>(p[1] * a + kBackground.g * 255 * (1 - a)),
                                static_cast<int>(p[2] * a + kBackground.b * 255 * (1 - a))};
    };
    const float scale = static_cast<float>(image_->width) / 750;
    int spots = 0, matching = 0;
    for (int j = 3; j < area.height - 3; j += 7) {
      for (int i = 3; i < area.width - 3; i += 7) {
        const int tx = static_cast<int>(area.x) + i, ty = static_cast<int>(area.y) + j;
        const auto expected = texel(tx, ty);
        bool flat = true;
        for (int dy = -3; dy <= 3 && flat; ++dy) {
          for (int dx = -3; dx <= 3 && flat; ++dx) flat = texel(tx + dx, ty + dy) == expected;
        }
        if (!flat) continue;
        // Texture rows and frame rows both run bottom-first.
        const float designX = centre.x - area.width / 2 + i + 0.5f, designY = centre.y - area.height / 2 + j + 0.5f;
        const int sx = static_cast<int>(image_->width / 2.0f + designX * scale);
        const int sy = static_cast<int>(image_->height / 2.0f + designY * scale);
        const uint8_t* p = &image_->rgba[(static_cast<size_t>(sy) * image_->width + sx) * 4];
        ++spots;
        matching += std::abs(p[0] - expected[0]) <= 12 && std::abs(p[1] - expected[1]) <= 12 &&
                    std::abs(p[2] - expected[2]) <= 12;
      }
    }
    EXPECT_GT(spots, 100) << sprite.Name() << " has too few flat spots to judge";
    return spots ? static_cast<double>(matching) / spots : 0;
  }
};

TEST_F(AtlasOnScreenTest, SpritesShowTheirOwnArtTheRightWayUp) {
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>()->backgroundColor = kBackground;
  auto atlas = ResourceStore::Current().Load<SpriteAtlas>("UI/CommonAtlas");
  ASSERT_TRUE(atlas);
  Canvas* canvas = uitest::MakeCanvas();
  // Art that is plainly not symmetric top to bottom, so a flipped or shifted area cannot pass.
  const struct {
    const char* name;
    Vector2 centre;
  } placed[] = {{"gauge_face", {0, 380}},
                {"dial_face", {0, 0}},
                {"flamethrower", {-200, -330}},
                {"guide_hand", {0, -330}},
                {"lockpick", {200, -330}}};
  for (const auto& p : placed) {
    Image* image = uitest::MakeImage(p.name, &canvas->GetSceneObject().GetTransform(), p.centre, {1, 1});
    image->SetSprite(atlas->GetSprite(p.name));
    image->SetNativeSize();
  }
  app_->Frame();
  image_ = app_->FrameAndCapture();
  ASSERT_TRUE(image_);
  KeepPicture("atlas-on-screen", *image_);
  for (const auto& p : placed) {
    EXPECT_GT(MatchingShare(*atlas->GetSprite(p.name), p.centre), 0.9) << p.name;
  }
}

}  // namespace
