// A panel of the UI root drawn in a real window (Xvfb in CI): its picture, its text and its
// button land where the canvas scaler puts them on the window's screen, and the frame-rate label
// draws on top. Skipped only when no display can be opened.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/ShowFPS.h"
#include "framework/ui/UIManager.h"
#include "platform/app/SdlApp.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/storage/Paths.h"
#include "tests/support/TestData.h"
#include "tests/support/WindowTest.h"

namespace {

using namespace platform;

const Color kBackground{0.1f, 0.2f, 0.6f, 1};  // the panel's own image
const Color kPicture{1, 0.5f, 0, 1};
const Color kButton{0, 0.8f, 0.2f, 1};

struct Pixel {
  int r, g, b;
};

class PanelScreenshotTest : public testsupport::WindowTest {
 protected:
  PanelScreenshotTest() { dataFolder = testsupport::TestDataFolder(); }  // the panel is the tests' own

  Pixel At(int x, int y) const {
    const uint8_t* p =
        &image_->rgba[(static_cast<size_t>(y) * static_cast<size_t>(image_->width) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2]};
  }
  // The pixel under a point of the canvas, given in design units from the screen's centre.
  Pixel AtDesign(Vector2 design) const {
    float scale = static_cast<float>(image_->width) / 750;
    return At(static_cast<int>(static_cast<float>(image_->width) / 2 + design.x * scale),
              static_cast<int>(static_cast<float>(image_->height) / 2 + design.y * scale));
  }
  static bool Near(Pixel p, Color c, int tolerance = 3) {
    auto close = [&](int v, float f) { return std::abs(v - static_cast<int>(f * 255 + 0.5f)) <= tolerance; };
    return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
  }

  // Captures the next frame (the game screen without letterbox) and keeps a copy to look at.
  void CaptureScreen(const std::string& name) {
    Capture(name);
    ASSERT_EQ(image_->width, static_cast<int>(app_->ScreenArea().width));
  }

  void ExpectPanelPixels() {
    EXPECT_TRUE(Near(AtDesign({0, 300}), kPicture)) << "the picture's centre";
    EXPECT_TRUE(Near(AtDesign({-140, 390}), kPicture)) << "inside the picture's top-left corner";
    EXPECT_TRUE(Near(AtDesign({-160, 300}), kBackground)) << "left of the picture";
    EXPECT_TRUE(Near(AtDesign({0, -350}), kButton)) << "the button's centre";
    EXPECT_TRUE(Near(AtDesign({140, -300}), kButton)) << "inside the button's top-right corner";
    EXPECT_TRUE(Near(AtDesign({0, -420}), kBackground)) << "below the button";
    EXPECT_TRUE(Near(At(2, 2), kBackground)) << "the panel covers the screen";

    // "Level 1" in 80-unit type across the middle: some of its box is ink, the band above it none.
    int ink = 0, inkAbove = 0, samples = 0;
    for (float x = -200; x <= 200; x += 2) {
      for (float y = -40; y <= 40; y += 2, ++samples) ink += !Near(AtDesign({x, y}), kBackground, 8);
      inkAbove += !Near(AtDesign({x, 80}), kBackground, 8);
    }
    EXPECT_GT(ink, samples / 10) << "text pixels differ from the background";
    EXPECT_EQ(inkAbove, 0);
    Pixel brightest{0, 0, 0};
    for (float x = -200; x <= 200; x += 1)
      if (Pixel p = AtDesign({x, 0}); p.r > brightest.r) brightest = p;
    EXPECT_GT(brightest.r, 200) << "the text is white";

    // The frame-rate label: red ink near the top-left corner, over the panel.
    int red = 0;
    for (int x = 100; x < 260; ++x)
      for (int y = image_->height - 45; y < image_->height - 5; ++y)
        if (Pixel p = At(x, y); p.r > 150 && p.g < 100) ++red;
    EXPECT_GT(red, 50);
  }
};

TEST_F(PanelScreenshotTest, PictureTextAndButtonShowWhereTheCanvasPutsThem) {
  SceneObject* camera = SceneObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>()->backgroundColor = Color::Black();
  SceneObject* root = ResourceStore::Current().Load<Template>("UI/UIRoot")->Instantiate();
  ASSERT_TRUE(root);
  auto* manager = root->AddComponent<qlFW::UIManager>();
  const std::string path = "UI/Test/TestPanel";
  manager->ShowPanel<qlFW::PanelBase>(path, qlFW::EUILayer::Normal, qlFW::EUIDestroy::Close, qlFW::EUIArrange::Stack);
  for (int i = 0; i < 300 && !manager->GetExistPanel(path); ++i) app_->Frame();
  ASSERT_TRUE(manager->GetExistPanel(path));
  SceneObject::Create("FPS")->AddComponent<qlFW::ShowFPS>()->isShowFPS = true;
  CaptureScreen("panel");
  ExpectPanelPixels();
  // A landscape window letterboxes a smaller portrait screen: the panel scales down into it.
  int fullWidth = image_->width;
  app_->SetWindowSize(1000, 700);
  CaptureScreen("panel-letterboxed");
  EXPECT_LT(image_->width, fullWidth);
  ExpectPanelPixels();
}

}  // namespace
