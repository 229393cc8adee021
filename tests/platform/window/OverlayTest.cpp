// The 2D draw list in a real window: quads over the scene, textured and plain, clipped.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Texture.h"
#include "tests/platform/window/WindowFixture.h"

namespace windowtest {
namespace {

using namespace platform;

Quad2D Box(Rect r, Color color) {
  Quad2D q;
  q.corners = {Vector2{r.x, r.y}, Vector2{r.x, r.YMax()}, Vector2{r.XMax(), r.YMax()}, Vector2{r.XMax(), r.y}};
  q.color = color;
  return q;
}

TEST_F(WindowTest, QuadsDrawOverTheSceneWithTheirTextureColourAndClip) {
  SceneObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
  Rect area = app->ScreenArea();
  float w = area.width, h = area.height;
  // 2 x 1 texture: left half red, right half blue
  auto texture = Texture::FromPixels(2, 1, {255, 0, 0, 255, 0, 0, 255, 255});
  texture->SetFilter(FilterMode::Point);
  app->GetEngine().AddStage(FrameStage::Render, 50, [=] {
    Renderer2D::Get().Submit(Box({0, 0, w / 2, h / 2}, Color::Green()));
    Quad2D textured = Box({w / 2, 0, w / 2, h / 2}, Color::White());
    textured.texture = texture;
    Renderer2D::Get().Submit(textured);
    Quad2D clipped = Box({0, h / 2, w, h / 2}, Color::White());
    clipped.clip = Rect(0, h / 2, w / 2, h / 2);  // only the left half shows
    Renderer2D::Get().Submit(clipped);
    Renderer2D::Get().Submit(Box({0, 0, w / 4, h / 4}, {1, 1, 1, 0.5f}));  // blended over the green
  });
  app->Frame();
  std::optional<FrameImage> image = app->FrameAndCapture();
  ASSERT_TRUE(image);
  int iw = image->width, ih = image->height;
  EXPECT_TRUE(Near(At(*image, iw * 3 / 8, ih / 4), Color::Green()));
  EXPECT_TRUE(Near(At(*image, iw * 5 / 8, ih / 4), Color::Red()));
  EXPECT_TRUE(Near(At(*image, iw * 7 / 8, ih / 4), Color::Blue()));
  EXPECT_TRUE(Near(At(*image, iw / 4, ih * 3 / 4), Color::White()));
  EXPECT_TRUE(Near(At(*image, iw * 3 / 4, ih * 3 / 4), Color::Black()));
  EXPECT_TRUE(Near(At(*image, iw / 8, ih / 8), {0.5f, 1, 0.5f}, 3));
}

// Four panels side by side, each a red atlas frame, a half-white shade in it and a blue label on
// top, are three draws in all (one per state), and each still shows its three layers in order.
TEST_F(WindowTest, PanelsSideBySideAreOneDrawPerStateWithTheirLayersInOrder) {
  SceneObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
  Rect area = app->ScreenArea();
  float w = area.width / 4, h = area.height;
  auto atlas = Texture::FromPixels(1, 1, {255, 0, 0, 255});
  auto glyphs = Texture::FromPixels(1, 1, {0, 0, 255, 255});
  app->GetEngine().AddStage(FrameStage::Render, 50, [=] {
    for (int i = 0; i < 4; ++i) {
      float x = static_cast<float>(i) * w;
      Quad2D frame = Box({x, 0, w * 0.9f, h}, Color::White());
      frame.texture = atlas;
      Renderer2D::Get().Submit(frame);
      Renderer2D::Get().Submit(Box({x, 0, w * 0.6f, h}, {1, 1, 1, 0.5f}));
      Quad2D label = Box({x, 0, w * 0.3f, h}, {1, 1, 1, 0.5f});
      label.texture = glyphs;
      Renderer2D::Get().Submit(label);
    }
  });
  app->Frame();
  uint64_t before = app->GetEngine().Service<Renderer>().Backend().Stats().quadDrawCalls;
  std::optional<FrameImage> image = app->FrameAndCapture();
  ASSERT_TRUE(image);
  EXPECT_EQ(app->GetEngine().Service<Renderer>().Backend().Stats().quadDrawCalls - before, 3u);
  int panel = image->width / 4;
  for (int i = 0; i < 4; ++i) {
    int x = i * panel;
    EXPECT_TRUE(Near(At(*image, x + panel * 8 / 10, image->height / 2), Color::Red())) << "panel " << i;
    EXPECT_TRUE(Near(At(*image, x + panel / 2, image->height / 2), {1, 0.5f, 0.5f}, 3)) << "panel " << i;
    EXPECT_TRUE(Near(At(*image, x + panel / 10, image->height / 2), {0.5f, 0.25f, 0.75f}, 3)) << "panel " << i;
  }
}

// A picture that can make its pixels again leaves them to the GL copy once uploaded; a new filter
// only changes how the GL copy is sampled, so the pixels are not made again for it.
TEST_F(WindowTest, APictureFromAFileIsMadeOnceThoughItsFilterChangesAfterTheUpload) {
  SceneObject::Create("Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
  Rect area = app->ScreenArea();
  int decodes = 0;
  auto texture = Texture::Deferred(2, 1, [&decodes] {
    ++decodes;
    return std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255};
  });
  app->GetEngine().AddStage(FrameStage::Render, 50, [=] {
    Quad2D textured = Box({0, 0, area.width, area.height}, Color::White());
    textured.texture = texture;
    Renderer2D::Get().Submit(textured);
  });
  app->Frame();
  texture->SetFilter(FilterMode::Point);
  std::optional<FrameImage> image = app->FrameAndCapture();
  ASSERT_TRUE(image);
  EXPECT_EQ(decodes, 1);
  EXPECT_TRUE(Near(At(*image, image->width / 8, image->height / 2), Color::Red()));
  EXPECT_TRUE(Near(At(*image, image->width * 7 / 8, image->height / 2), Color::Blue()));
}

}  // namespace
}  // namespace windowtest
