// The frame-rate counter draws its label through the immediate-mode pass when switched on.
#include <gtest/gtest.h>

#include "framework/core/ShowFPS.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer2D.h"
#include "tests/support/World.h"

namespace {

using namespace platform;

// Steps one frame with the counter off and one with it on, and examines the quads the renderer
// kept from each.
TEST(ShowFPS, DrawsItsRedLabelNearTheTopLeftOnlyWhenSwitchedOn) {
  testsupport::World world;
  auto* counter = SceneObject::Create("FPS")->AddComponent<qlFW::ShowFPS>();
  world.Step();
  EXPECT_TRUE(Renderer2D::Get().LastFrame().empty());
  counter->isShowFPS = true;
  world.Step();
  const std::vector<Quad2D>& quads = Renderer2D::Get().LastFrame();
  // The text has eight characters, and the space draws nothing.
  ASSERT_GE(quads.size(), 7u) << "the inked glyphs of \"0.00 Fps\"";
  // Heights grow upwards, so the text hangs down from 1329 and its corners must lie between 1279
  // and 1329.
  const float top = 1334 - 5;
  for (const Quad2D& q : quads) {
    EXPECT_EQ(q.color, (Color{1, 0, 0, 1}));
    for (Vector2 c : q.corners) {
      EXPECT_GE(c.x, 100);
      EXPECT_LE(c.y, top + 0.01f);
      EXPECT_GE(c.y, top - 50) << "one line of 40 px hanging from the top";
    }
  }
}

}  // namespace
