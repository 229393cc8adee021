// Sliced images through the real canvas: a sprite with a border draws as nine quads whose corners
// keep their native size and whose texture coordinates cut the sprite at its border; borders that
// do not fit the rectangle shrink in proportion; an atlas with a bad border is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/Template.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Texture.h"
#include "platform/ui/SpriteAtlas.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/World.h"

using namespace platform;
using testsupport::World;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A 256 x 128 picture whose sprite "frame" is the 40 x 30 area at x 16, y 8 (from the top), with
// a border of 10 left, 4 bottom, 6 right and 8 top.
std::shared_ptr<SpriteAtlas> FrameAtlas() {
  auto texture = Texture::FromPixels(256, 128, std::vector<uint8_t>(256 * 128 * 4, 255));
  return SpriteAtlas::Parse(Bytes(R"({"sprites": {"frame": {"x": 16, "y": 8, "w": 40, "h": 30, "border": [10, 4, 6, 8]},
                            "plain": {"x": 0, "y": 0, "w": 8, "h": 8}}})"),
                            texture, "Frame.atlas.json");
}

struct SlicedCase {
  const char* name;
  Vector2 size;               // the image's rectangle in design units
  std::vector<float> xs, ys;  // the grid lines in design units, from the rectangle's bottom-left
  size_t quads;
  float borderScale = 1;
};

class SlicedImageTest : public ::testing::TestWithParam<SlicedCase> {};

// The screen is twice the reference, so every design unit is two pixels; the image sits with its
// bottom-left corner on the canvas centre (750, 1334 in pixels).
TEST_P(SlicedImageTest, NineQuadsCutTheSpriteAtItsBorder) {
  World world;
  Device::SetScreenSize(1500, 2668);
  auto atlas = FrameAtlas();
  ASSERT_TRUE(atlas);
  const SlicedCase& c = GetParam();
  Canvas* canvas = uitest::MakeCanvas();
  Image* image = uitest::MakeImage("Frame", &canvas->GetTransform(), {0, 0}, c.size);
  image->Rectangle()->SetPivot({0, 0});
  image->SetSprite(atlas->GetSprite("frame"));
  image->SetType(Image::Type::Sliced);
  image->SetBorderScale(c.borderScale);
  world.Step();
  const std::vector<Quad2D>& quads = Renderer2D::Get().LastFrame();
  // A middle the borders fill has no width and draws nothing: only the corners meet.
  ASSERT_EQ(quads.size(), c.quads);
  // The sprite's area from the texture's bottom-left: x 16..56, y 90..120 of 256 x 128; cut at
  // 26 and 50 across, 94 and 112 up.
  const float us[] = {16 / 256.0f, 26 / 256.0f, 50 / 256.0f, 56 / 256.0f};
  const float vs[] = {90 / 128.0f, 94 / 128.0f, 112 / 128.0f, 120 / 128.0f};
  size_t next = 0;
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      if (c.xs[column + 1] == c.xs[column] || c.ys[row + 1] == c.ys[row]) continue;
      const Quad2D& q = quads[next++];
      const std::string where = "row " + std::to_string(row) + " column " + std::to_string(column);
      EXPECT_NEAR(q.corners[0].x, 750 + 2 * c.xs[column], 0.01f) << where;
      EXPECT_NEAR(q.corners[0].y, 1334 + 2 * c.ys[row], 0.01f) << where;
      EXPECT_NEAR(q.corners[2].x, 750 + 2 * c.xs[column + 1], 0.01f) << where;
      EXPECT_NEAR(q.corners[2].y, 1334 + 2 * c.ys[row + 1], 0.01f) << where;
      EXPECT_NEAR(q.uvs[0].x, us[column], 1e-6f) << where;
      EXPECT_NEAR(q.uvs[0].y, vs[row], 1e-6f) << where;
      EXPECT_NEAR(q.uvs[2].x, us[column + 1], 1e-6f) << where;
      EXPECT_NEAR(q.uvs[2].y, vs[row + 1], 1e-6f) << where;
      EXPECT_EQ(q.texture, atlas->GetSprite("frame")->GetTexture()) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, SlicedImageTest,
    ::testing::Values(
        // Corners at their 10, 6 wide and 4, 8 high native size; the middle takes the rest.
        SlicedCase{"Stretched", {200, 100}, {0, 10, 194, 200}, {0, 4, 92, 100}, 9},
        // 8 wide for borders of 16: both shrink by half; 6 high for 12: also half.
        SlicedCase{"SmallerThanItsBorders", {8, 6}, {0, 5, 5, 8}, {0, 2, 2, 6}, 4},
        // A border scale of a half: corners of 5, 3 wide and 2, 4 high, the same cuts in the sprite.
        SlicedCase{"BordersAtHalfScale", {200, 100}, {0, 5, 197, 200}, {0, 2, 96, 100}, 9, 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlicedImage, WithoutABorderOrAsSimpleItIsOneStretchedQuad) {
  World world;
  auto atlas = FrameAtlas();
  ASSERT_TRUE(atlas);
  Canvas* canvas = uitest::MakeCanvas();
  Image* plain = uitest::MakeImage("Plain", &canvas->GetTransform(), {-200, 0}, {100, 100});
  plain->SetSprite(atlas->GetSprite("plain"));
  plain->SetType(Image::Type::Sliced);
  Image* simple = uitest::MakeImage("Simple", &canvas->GetTransform(), {200, 0}, {100, 100});
  simple->SetSprite(atlas->GetSprite("frame"));
  world.Step();
  const std::vector<Quad2D>& quads = Renderer2D::Get().LastFrame();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].uvs, atlas->GetSprite("plain")->Uvs());
  EXPECT_EQ(quads[1].uvs, atlas->GetSprite("frame")->Uvs());
}

TEST(SlicedImage, TheTypeIsReadFromATemplateAndKeptByACopyAndTheNativeSize) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  auto tmpl = Template::Parse(Bytes(R"({"name": "Card", "transform": {"type": "RectTransform"}, "components": [
      {"type": "Image", "atlas": {"asset": "UI/CommonAtlas"}, "spriteName": "operation_bg",
       "imageType": "Sliced", "borderScale": 0.5, "setNativeSize": true}]})"),
                              "Card.json");
  ASSERT_TRUE(tmpl);
  SceneObject* card = tmpl->Instantiate(&canvas->GetTransform());
  ASSERT_TRUE(card);
  Image* image = card->GetComponent<Image>();
  ASSERT_TRUE(image && image->GetSprite());
  EXPECT_EQ(image->GetType(), Image::Type::Sliced);
  EXPECT_EQ(image->Rectangle()->GetRect().Size(), image->GetSprite()->NativeSize());
  SceneObject* copy = SceneObject::Instantiate(*card, &canvas->GetTransform());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetComponent<Image>()->GetType(), Image::Type::Sliced);
  EXPECT_EQ(copy->GetComponent<Image>()->BorderScale(), 0.5f);

  auto wrongType = Template::Parse(Bytes(R"({"name": "Card", "transform": {"type": "RectTransform"},
      "components": [{"type": "Image", "imageType": "Tiled"}]})"),
                                   "Wrong.json");
  ASSERT_TRUE(wrongType);
  EXPECT_EQ(wrongType->Instantiate(&canvas->GetTransform()), nullptr) << "an unknown image type is an error";
  auto noScale = Template::Parse(Bytes(R"({"name": "Card", "transform": {"type": "RectTransform"},
      "components": [{"type": "Image", "imageType": "Sliced", "borderScale": 0}]})"),
                                 "NoScale.json");
  ASSERT_TRUE(noScale);
  EXPECT_EQ(noScale->Instantiate(&canvas->GetTransform()), nullptr) << "a border scale of 0 is an error";
}

TEST(SpriteAtlasBorder, ABorderThatDoesNotFitIsRefusedNamingTheAtlasAndTheSprite) {
  World world;
  auto texture = Texture::FromPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
  const struct {
    const char* border;
    const char* fault;
  } bad[] = {{"[-1, 0, 0, 0]", "does not fit"},
             {"[20, 0, 21, 0]", "does not fit"},  // left + right over the width of 40
             {"[0, 15, 0, 16]", "does not fit"},  // bottom + top over the height of 30
             {"[1, 2, 3]", "[left, bottom, right, top]"},
             {"\"wide\"", "[left, bottom, right, top]"}};
  for (const auto& b : bad) {
    world.Log().Clear();
    const std::string text =
        std::string(R"({"sprites": {"card": {"x": 0, "y": 0, "w": 40, "h": 30, "border": )") + b.border + "}}}";
    EXPECT_EQ(SpriteAtlas::Parse(Bytes(text), texture, "Cards.atlas.json"), nullptr) << b.border;
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "Sprite atlas 'Cards.atlas.json': sprite 'card'")) << b.border;
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, b.fault)) << b.border;
  }
  const std::string fits = R"({"sprites": {"card": {"x": 0, "y": 0, "w": 40, "h": 30, "border": [20, 15, 20, 15]}}})";
  auto atlas = SpriteAtlas::Parse(Bytes(fits), texture, "Cards.atlas.json");
  ASSERT_TRUE(atlas) << "borders that just fill the sprite are fine";
  EXPECT_EQ(atlas->GetSprite("card")->Border().right, 20);
}

}  // namespace
