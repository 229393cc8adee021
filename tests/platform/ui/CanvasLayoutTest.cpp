// Canvas layout through the real frame loop: what is drawn and what takes the pointer follows a
// change of screen size, and an element made during play is drawn in its place at once.
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/render/Renderer2D.h"
#include "platform/ui/UiLocator.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/UiPointer.h"
#include "tests/support/World.h"

using namespace platform;
using testsupport::UiPointer;
using testsupport::World;

namespace {

// Builds small canvases in a headless world, changes the screen or the tree, steps a frame and
// reads the corners of the drawn quads, with the origin at the bottom-left of the screen. Quads
// come from the last frame run, so a step must follow each change before they are read. Taps go
// through the same layout, which shows that drawing and hit testing agree. The locator is the
// exception: it gives a right position for an element that no frame has laid out yet.
void ExpectCorner(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// A screen size with the scale expected from its width alone: 1000 pixels over 750 units gives
// 1.333, whatever the height.
struct ResizeCase {
  const char* name;
  int width, height;
  float scale;  // pixels per design unit: the default scaler matches the 750-unit width
};

class CanvasResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(CanvasResizeTest, ACornerButtonStaysInItsCornerAndTakesTaps) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  int clicks = 0;
  Button* button = uitest::MakeButton("Close", &canvas->GetTransform(), {0, 0}, {100, 100}, clicks);
  auto& rect = static_cast<RectTransform&>(button->GetTransform());
  // Anchors and pivot both sit at the top right, so the zero offset pins the button's own corner
  // to the screen's at each size.
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetPivot({1, 1});
  // Runs a frame at the starting size first, so that the new size reaches a canvas already laid
  // out.
  world.Step();
  const ResizeCase& c = GetParam();
  Device::SetScreenSize(c.width, c.height);
  world.Step();
  const std::vector<Quad2D>& quads = Renderer2D::Get().LastFrame();
  // Stops the test here if nothing was drawn, since the checks below index the first quad.
  ASSERT_EQ(quads.size(), 1u);
  auto w = static_cast<float>(c.width), h = static_cast<float>(c.height);
  ExpectCorner(quads[0].corners[2], {w, h}, "top-right on the screen's corner");
  ExpectCorner(quads[0].corners[0], {w - 100 * c.scale, h - 100 * c.scale}, "bottom-left at its scaled size");
  UiPointer finger(world);
  // 50 units in from both edges is the middle of the 100-unit button; the second tap, 150 units
  // in, lies 50 units past its left side.
  finger.Tap({w - 50 * c.scale, h - 50 * c.scale});
  EXPECT_EQ(clicks, 1);
  finger.Tap({w - 150 * c.scale, h - 50 * c.scale});
  EXPECT_EQ(clicks, 1) << "beside the button";
}

// The case names become part of the test names, where googletest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasResizeTest,
                         ::testing::Values(ResizeCase{"TwiceTheReference", 1500, 2668, 2},
                                           ResizeCase{"Wider", 1000, 1334, 1000.0f / 750},
                                           ResizeCase{"Taller", 750, 1800, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Canvas, AnElementMadeDuringPlayIsDrawnOnItsParentInTheNextFrame) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  RectTransform* panel = uitest::Rect("Panel", &canvas->GetTransform(), {0, 0}, {400, 200});
  panel->SetPivot({0, 0});  // the panel covers (375..775, 667..867)
  world.Step();
  SceneObject::CreateWith<RectTransform>("Badge", panel)->AddComponent<Image>();
  world.Step();
  const std::vector<Quad2D>& quads = Renderer2D::Get().LastFrame();
  // The panel has no graphic, so the badge is the only quad.
  ASSERT_EQ(quads.size(), 1u);
  // The panel's centre is (575, 767), and half the badge's size off that gives (525, 717).
  ExpectCorner(quads[0].corners[0], {375 + 200 - 50, 667 + 100 - 50}, "a 100 x 100 badge centred on the panel");
}

}  // namespace

TEST(UiLocator, FindsAnElementByItsPathAndGivesItsCentreOnTheScreen) {
  World world;
  Device::SetScreenSize(1500, 2668);  // two pixels per design unit
  Canvas* canvas = uitest::MakeCanvas("UIRoot");
  RectTransform* panel = uitest::Rect("Panel", &canvas->GetTransform(), {100, -200}, {400, 200});
  uitest::Rect("Item2", panel, {50, 0}, {20, 20});  // made this frame: not laid out yet
  std::optional<Vector2> point = platform::UiLocator::ScreenPointOf("UIRoot/Panel/Item2");
  ASSERT_TRUE(point);
  // Offsets add up from the screen's centre in design units and are then doubled: 525 units across
  // is pixel 1050, and 467 up is pixel 934.
  EXPECT_NEAR(point->x, (375 + 100 + 50) * 2, 1e-3);
  EXPECT_NEAR(point->y, (667 - 200) * 2, 1e-3);
  EXPECT_EQ(platform::UiLocator::Find("UIRoot/Panel"), panel);
  // A path whose last name matches nothing gives an empty result, not a position.
  EXPECT_FALSE(platform::UiLocator::ScreenPointOf("UIRoot/Panel/Item3"));
  SceneObject::Create("Plain", &canvas->GetTransform());
  EXPECT_FALSE(platform::UiLocator::Find("UIRoot/Plain")) << "an object without a rectangle is no UI element";
}
