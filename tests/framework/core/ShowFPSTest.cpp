// The frame-rate counter through the real frame loop.
#include "framework/core/ShowFPS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/CoreComponents.h"
#include "platform/assets/Template.h"
#include "tests/support/World.h"

namespace {

using qlFW::ShowFPS;

// Steps a simulated world by hand so that the frame rate follows from the step length alone, then
// reads the counter's number, its label text and the fields a scene file sets. A component added
// to a fresh object is driven by the engine's own frames, and its reading changes only when a
// sample completes. The first sample takes one step more than a second's worth: with 0.25 s frames
// four steps still read 0 and the fifth reads 4.
TEST(ShowFPS, CountsFramesPerRealSecondOncePerSample) {
  struct Case {
    float frameSeconds;
    float expectedFps;
  };
  for (Case c : {Case{1.0f / 60, 60}, Case{1.0f / 30, 30}, Case{0.25f, 4}}) {
    SCOPED_TRACE(c.expectedFps);
    testsupport::World world;
    auto* counter = platform::SceneObject::Create("FPS")->AddComponent<ShowFPS>();
    auto frames = static_cast<int>(c.expectedFps);
    for (int i = 0; i < frames; ++i) world.GetEngine().Step(c.frameSeconds);
    EXPECT_EQ(counter->Fps(), 0) << "no sample before a full second";
    world.GetEngine().Step(c.frameSeconds);
    EXPECT_NEAR(counter->Fps(), c.expectedFps, 0.01f);
    // The next sample stands on its own.
    for (int i = 0; i < frames; ++i) world.GetEngine().Step(c.frameSeconds / 2);
    // Half-length frames have covered only 0.5 s here, so the old reading must stand; the next
    // loop completes the second and doubles it, for example from 4 to 8.
    EXPECT_NEAR(counter->Fps(), c.expectedFps, 0.01f);
    for (int i = 0; i < frames; ++i) world.GetEngine().Step(c.frameSeconds / 2);
    EXPECT_NEAR(counter->Fps(), 2 * c.expectedFps, 0.02f);
  }
}

TEST(ShowFPS, TheLabelShowsTwoDecimals) {
  testsupport::World world;
  auto* counter = platform::SceneObject::Create("FPS")->AddComponent<ShowFPS>();
  EXPECT_EQ(counter->Label(), "0.00 Fps");
  // Thirty steps make one second and the thirty-first completes the first sample.
  for (int i = 0; i < 31; ++i) world.GetEngine().Step(1.0f / 30);
  EXPECT_EQ(counter->Label(), "30.00 Fps");
}

TEST(ShowFPS, IsSwitchedOnFromTheSceneFile) {
  testsupport::World world;
  qlFW::RegisterCoreComponents();
  std::string json =
      R"({"name": "Debug", "components": [{"type": "ShowFPS", "isShowFPS": true, "updateInterval": 0.5}]})";
  auto blueprint = platform::Template::Parse(std::vector<uint8_t>(json.begin(), json.end()), "Debug.json");
  ASSERT_TRUE(blueprint);
  platform::SceneObject* made = blueprint->Instantiate();
  ASSERT_TRUE(made);
  ShowFPS* counter = made->GetComponent<ShowFPS>();
  ASSERT_TRUE(counter);
  EXPECT_TRUE(counter->isShowFPS);
  EXPECT_EQ(counter->updateInterval, 0.5f);
}

}  // namespace
