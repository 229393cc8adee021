// A sliced frame of the real atlas drawn by the real renderer at the size the panels show it
// looks as the same sprite drawn simple at its native size, where the two should agree: every
// corner pixel for pixel, each edge as the simple one's edge at its middle, the middle as its
// middle. A corner cut from the wrong part of the sprite, turned or stretched cannot pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/assets/ResourceStore.h"
#include "platform/render/Camera.h"
#include "platform/ui/SpriteAtlas.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/WindowTest.h"

namespace {

using namespace platform;

struct ShownCase {
  const char* sprite;
  int width, height;  // as the panels show it
};

class SlicedOnScreenTest : public testsupport::WindowTest, public ::testing::WithParamInterface<ShownCase> {
 protected:
  // 750 wide: one design unit is one pixel, so both images sit on whole pixels.
  SlicedOnScreenTest() {
    windowOptions.hidden = true;
    windowOptions.design = {750, 1000};
  }

  const uint8_t* PixelAt(int x, int y) const { return &image_->rgba[(static_cast<size_t>(y) * image_->width + x) * 4]; }
};

// Where a pixel `i` of the sliced image along one axis (from its low side) comes from in the
// native one: the low border as it is, the high border shifted, the stretched middle from the
// native middle. An axis shown at its native size (the sides of a frame sliced only one way)
// is the native one.
int FromNative(int i, int shown, int native, int low, int high) {
  if (shown == native || i < low) return i;
  if (i >= shown - high) return i - (shown - native);
  return low + (native - low - high) / 2;
}

TEST_P(SlicedOnScreenTest, LooksAsItsSimpleSelfWhereTheyAgree) {
  if (!app_) return;
  const ShownCase& c = GetParam();
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>()->backgroundColor = Color{1, 0, 1, 1};
  auto atlas = ResourceStore::Current().Load<SpriteAtlas>("UI/CommonAtlas");
  ASSERT_TRUE(atlas);
  auto sprite = atlas->GetSprite(c.sprite);
  ASSERT_TRUE(sprite);
  const SpriteBorder border = sprite->Border();
  ASSERT_FALSE(border.IsEmpty()) << c.sprite << " is not sliced in the atlas";
  const int w = static_cast<int>(sprite->NativeSize().x), h = static_cast<int>(sprite->NativeSize().y);

  // The canvas centre is the window's centre; both images are placed by their bottom-left.
  Canvas* canvas = uitest::MakeCanvas();
  const int slicedX = -c.width / 2, slicedY = -480, simpleX = -w / 2, simpleY = 480 - h;
  Image* sliced = uitest::MakeImage("Sliced", &canvas->GetTransform(), {float(slicedX), float(slicedY)},
                                    {float(c.width), float(c.height)});
  sliced->Rectangle()->SetPivot({0, 0});
  sliced->SetSprite(sprite);
  sliced->SetType(Image::Type::Sliced);
  Image* simple = uitest::MakeImage("Simple", &canvas->GetTransform(), {float(simpleX), float(simpleY)}, {1, 1});
  simple->Rectangle()->SetPivot({0, 0});
  simple->SetSprite(sprite);
  simple->SetNativeSize();
  Capture(std::string("sliced-") + c.sprite);
  ASSERT_EQ(image_->width, 750);

  const int cx = image_->width / 2, cy = image_->height / 2;
  const int L = static_cast<int>(border.left), R = static_cast<int>(border.right);
  const int B = static_cast<int>(border.bottom), T = static_cast<int>(border.top);
  int compared = 0, differing = 0, worst = 0;
  for (int j = 0; j < c.height; ++j) {
    for (int i = 0; i < c.width; ++i) {
      // Frame rows run bottom-first, as the design units do.
      const uint8_t* shown = PixelAt(cx + slicedX + i, cy + slicedY + j);
      const uint8_t* native =
          PixelAt(cx + simpleX + FromNative(i, c.width, w, L, R), cy + simpleY + FromNative(j, c.height, h, B, T));
      int d = 0;
      for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(shown[k] - native[k]));
      worst = std::max(worst, d);
      differing += d > 3;
      ++compared;
    }
  }
  EXPECT_EQ(differing, 0) << c.sprite << ": " << differing << " of " << compared << " pixels differ, by up to "
                          << worst;
}

INSTANTIATE_TEST_SUITE_P(Frames, SlicedOnScreenTest,
                         ::testing::Values(ShownCase{"operation_bg", 700, 560}, ShownCase{"panel_bg", 640, 480},
                                           ShownCase{"wheel_panel", 560, 420}, ShownCase{"button_green", 340, 120},
                                           ShownCase{"settings_bg", 124, 440}, ShownCase{"counter_bg", 220, 76}),
                         [](const auto& info) { return std::string(info.param.sprite); });

}  // namespace
