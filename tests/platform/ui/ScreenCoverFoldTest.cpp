// Which quads of a frame's 2D list fold into the 3D scene as one overlay colour, and what is left
// to draw: plain colours over the whole screen straight above the scene fold, an opaque one hides
// what came before it, and anything else (a picture, a clip, a tilt, a smaller rectangle) is drawn.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/ScreenCoverFold.h"

namespace {

using namespace platform;

const Vector2 kScreen{750, 1334};

Quad2D Plain(Rect r, Color color) {
  Quad2D q;
  q.corners = {Vector2{r.x, r.y}, Vector2{r.x, r.YMax()}, Vector2{r.XMax(), r.YMax()}, Vector2{r.XMax(), r.y}};
  q.color = color;
  return q;
}

Quad2D Cover(Color color) { return Plain({0, 0, kScreen.x, kScreen.y}, color); }
Quad2D Button() { return Plain({100, 100, 200, 80}, Color::Green()); }

void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ScreenCoverFold, PlainCoversAboveTheSceneFoldAndAnOpaqueOneHidesWhatCameBefore) {
  struct Case {
    const char* name;
    std::vector<Quad2D> quads;
    size_t firstDrawn;
    Color overlay;  // premultiplied
  };
  const Color dim{0.2f, 0.4f, 0.6f, 0.5f};
  const Case cases[] = {
      {"nothing", {}, 0, {0, 0, 0, 0}},
      {"a panel without a dim", {Button()}, 0, {0, 0, 0, 0}},
      {"a dim under a panel", {Cover(dim), Button()}, 1, {0.1f, 0.2f, 0.3f, 0.5f}},
      // Black at one half over the first: 0.5 * 0 + 0.5 * (0.1, 0.2, 0.3), cover 1 - 0.5 * 0.5.
      {"two dims", {Cover(dim), Cover({0, 0, 0, 0.5f}), Button()}, 2, {0.05f, 0.1f, 0.15f, 0.75f}},
      {"a dim over a panel stays a layer", {Button(), Cover(dim)}, 0, {0, 0, 0, 0}},
      {"an opaque screen hides the panels under it", {Button(), Cover(Color::Blue()), Button()}, 2, {0, 0, 1, 1}},
      {"an opaque screen, then a dim",
       {Button(), Cover(Color::White()), Cover({0, 0, 0, 0.5f}), Button()},
       3,
       {0.5f, 0.5f, 0.5f, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenCoverFold fold = FoldScreenCovers(c.quads, kScreen);
    EXPECT_EQ(fold.firstDrawn, c.firstDrawn);
    ExpectColor(fold.overlay, c.overlay);
  }
}

TEST(ScreenCoverFold, OnlyAnUprightPlainColourOverTheWholeScreenIsACover) {
  Quad2D picture = Cover(Color::White());
  picture.texture = Texture::FromPixels(1, 1, {255, 255, 255, 255});
  Quad2D clipped = Cover(Color::White());
  clipped.clip = Rect(0, 0, 100, 100);
  Quad2D tilted = Cover(Color::White());
  tilted.corners[1].x += 20;
  tilted.corners[2].x += 20;
  struct Case {
    const char* name;
    Quad2D quad;
    bool cover;
  };
  const Case cases[] = {
      {"the screen", Cover(Color::White()), true},
      {"rounded half a pixel inside", Plain({0.4f, 0.4f, kScreen.x - 0.8f, kScreen.y - 0.8f}, Color::White()), true},
      {"larger than the screen", Plain({-50, -50, kScreen.x + 100, kScreen.y + 100}, Color::White()), true},
      {"a pixel short", Plain({0, 0, kScreen.x - 1, kScreen.y}, Color::White()), false},
      {"a picture", picture, false},
      {"clipped", clipped, false},
      {"tilted", tilted, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CoversScreen(c.quad, kScreen), c.cover) << c.name;
}

}  // namespace
