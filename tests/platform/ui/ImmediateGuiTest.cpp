// The immediate-mode label through the real frame loop: drawn on top of the canvases, only in the
// frame whose hook asked for it, and only from the hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/render/Renderer2D.h"
#include "platform/ui/ImmediateGui.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/support/World.h"

using namespace platform;
using testsupport::World;

namespace {

// Steps a frame with a component that asks for a label, then reads the renderer's list of quads,
// whose order is the draw order. Panel and text have different colours so that a quad can be
// traced to its source. The list is fetched again after another step, because it describes the
// last frame only.
const Color kPanelBlue{0.1f, 0.2f, 0.9f, 1};
const Color kLabelRed{1, 0, 0, 1};

class LabelProbe : public Component {
 public:
  Rect area{100, 600, 300, 80};
  std::string text = "Hi 42";

 protected:
  void OnImmediateGui() override { ImmediateGui::Label(area, text, {nullptr, 40, kLabelRed, TextAnchor::UpperLeft}); }
};

// Starts from the first corner and widens over the rest, so the result does not depend on corner
// order.
Rect Bounds(const Quad2D& q) {
  float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
  for (Vector2 c : q.corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

TEST(ImmediateGui, LabelQuadsComeAfterTheCanvasQuadsInsideTheirRectangle) {
  World world;
  Canvas* canvas = uitest::MakeCanvas();
  // Short of the whole screen: a plain colour over all of it would fold into the 3D scene.
  uitest::MakeImage("Panel", &canvas->GetTransform(), {0, 0}, {700, 1200})->SetColor(kPanelBlue);
  auto* probe = SceneObject::Create("Debug")->AddComponent<LabelProbe>();
  world.Step();
  const std::vector<Quad2D>& quads = Renderer2D::Get().LastFrame();
  ASSERT_GE(quads.size(), 5u) << "the panel and one quad per inked glyph of \"Hi 42\"";
  EXPECT_EQ(quads.front().color, kPanelBlue);
  EXPECT_EQ(quads.front().texture, nullptr);
  for (size_t i = 1; i < quads.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(quads[i].color, kLabelRed);
    EXPECT_NE(quads[i].texture, nullptr) << "glyphs come from the font's atlas";
    EXPECT_FALSE(quads[i].clip);
    Rect glyph = Bounds(quads[i]);
    EXPECT_GE(glyph.XMin(), probe->area.XMin());
    EXPECT_LE(glyph.YMax(), probe->area.YMax() + 0.01f) << "the text hangs from the top edge";
    EXPECT_GE(glyph.YMin(), probe->area.YMax() - 50) << "one line of 40 px";
  }
  // Immediate mode: a frame whose hook asks for nothing draws no label.
  probe->SetEnabled(false);
  world.Step();
  EXPECT_EQ(Renderer2D::Get().LastFrame().size(), 1u);
}

TEST(ImmediateGui, ALabelOutsideTheHookIsABrokenContract) {
  World world;
  // A finished frame must not leave label drawing open for later callers.
  world.Step();
  EXPECT_THROW(ImmediateGui::Label({0, 0, 10, 10}, "x", {}), std::logic_error);
}

TEST(ImmediateGui, FromTopMeasuresDownFromTheScreensTopEdge) {
  World world;
  // With y growing upwards, 5 down and 100 high put the bottom edge at 1229.
  Rect r = ImmediateGui::FromTop({100, 5, 100, 100});
  EXPECT_EQ(r, (Rect{100, 1334 - 105, 100, 100}));
}

}  // namespace
