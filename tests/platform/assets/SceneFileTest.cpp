// Scenes from files: parsed in the background with progress, built on activation, references
// across the scene's roots, and a damaged file failing the load without losing the old scene.
#include <gtest/gtest.h>

#include "tests/platform/assets/AssetsFixture.h"

namespace assetstest {
namespace {

using platform::LogLevel;
using platform::SceneObject;

// Runs scene loading end to end: a JSON file is written under Scenes/, requested by its bare name,
// and the world is stepped while the returned operation is polled. Polling fits because the parse
// runs beside the frame loop and takes no fixed number of steps. Flow's reference points forward,
// into a root listed after its own, so it can resolve only once both roots have been built.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Flow", "components": [{"type": "Probe", "label": "flow", "partner": {"ref": "UIRoot/Canvas"}}]},
  {"name": "UIRoot", "children": [{"name": "Canvas", "components": [{"type": "Probe", "label": "canvas"}]}]}
]})";

class SceneFileTest : public AssetsTest {
 protected:
  SceneFileTest() { Write("Scenes/Level.json", kLevel); }
};

TEST_F(SceneFileTest, ASceneFileLoadsInTheBackgroundAndActivatesWhenAllowed) {
  auto op = GetWorld().Scenes().LoadSceneAsync("Level");
  op->SetAllowSceneActivation(false);
  // Waiting on progress, not on IsDone, matters here: with activation held back the operation
  // stops at 0.9 and IsDone would stay false.
  ASSERT_TRUE(StepUntilAnswered([&] { return op->Progress() >= 0.9f; }));
  GetWorld().Step(3);
  EXPECT_FALSE(op->IsDone()) << "held at 0.9 until activation is allowed";
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(GetWorld().Scenes().Find("Flow"));

  op->SetAllowSceneActivation(true);
  GetWorld().Step();
  ASSERT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Failed());
  EXPECT_EQ(GetWorld().Scenes().ActiveScene().Name(), "Level");
  SceneObject* flow = GetWorld().Scenes().Find("Flow");
  ASSERT_TRUE(flow);
  auto* probe = flow->GetComponent<Probe>();
  ASSERT_TRUE(probe && probe->partner);
  EXPECT_EQ(&probe->partner->GetSceneObject(), GetWorld().Scenes().Find("UIRoot/Canvas"));
  // Flow's hook runs first and already sees canvas's label, so fields across both roots were read
  // before any hook ran.
  EXPECT_EQ(Probe::created, (std::vector<std::string>{"flow<-canvas", "canvas<-none"}));
}

TEST_F(SceneFileTest, ADamagedSceneFileFailsTheLoadAndKeepsTheCurrentScene) {
  // This is valid JSON with the wrong shape: a string stands where the component list belongs.
  Write("Scenes/Broken.json", R"({"objects": [{"name": "A", "components": "Probe"}]})");
  SceneObject::Create("StillHere");
  auto op = GetWorld().Scenes().LoadSceneAsync("Broken");
  ASSERT_TRUE(StepUntilAnswered([&] { return op->IsDone(); }));
  EXPECT_TRUE(op->Failed());
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "Scenes/Broken.json"));
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "'components' must be a list"));
  EXPECT_TRUE(GetWorld().Scenes().Find("StillHere"));
}

TEST_F(SceneFileTest, AMissingSceneFileIsNoSuchScene) {
  auto op = GetWorld().Scenes().LoadSceneAsync("Nowhere");
  // A single step settles this load, with no polling as in the tests above.
  GetWorld().Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Failed());
}

}  // namespace
}  // namespace assetstest
