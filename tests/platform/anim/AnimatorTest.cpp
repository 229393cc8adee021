// The animator through the frame loop: local position keys sampled frame by frame, looping and
// played-once clips, switching states at once and with a blend, playback speed, unknown states,
// and an animator switched off.
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "tests/support/World.h"

namespace {

using platform::AnimatedProperty;
using platform::AnimationClip;
using platform::AnimationTrack;
using platform::Animator;
using platform::AnimatorController;
using platform::AnimatorState;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

AnimationTrack Move(std::string path, Vector3 from, Vector3 to, float seconds) {
  AnimationTrack t;
  t.path = std::move(path);
  t.property = AnimatedProperty::Position;
  t.times = {0, seconds};
  t.values = {from, to};
  return t;
}

AnimationTrack Turn(std::string path, float fromYaw, float toYaw, float seconds) {
  AnimationTrack t;
  t.path = std::move(path);
  t.property = AnimatedProperty::Rotation;
  t.times = {0, seconds};
  t.values = {{0, fromYaw, 0}, {0, toYaw, 0}};
  return t;
}

AnimatorState State(std::string name, std::vector<AnimationTrack> tracks, float length, bool loop, float speed = 1) {
  AnimatorState s;
  s.clip = std::make_shared<AnimationClip>(name, length, loop, std::move(tracks));
  s.name = std::move(name);
  s.speed = speed;
  return s;
}

// A model with an arm two levels down: "idle" slides the arm along x and loops each second,
// "walk" lifts it along y over half a second once and turns the model, "run" is "walk" at double speed.
class Animating : public testing::Test {
 protected:
  testsupport::World world;
  SceneObject* model = SceneObject::Create("Model");
  Transform* arm =
      &SceneObject::Create("Arm", &SceneObject::Create("Body", &model->GetTransform())->GetTransform())->GetTransform();
  Animator* animator = model->AddComponent<Animator>();

  void SetUp() override {
    std::vector<AnimatorState> states;
    states.push_back(State("idle", {Move("Body/Arm", {0, 0, 0}, {1, 0, 0}, 1)}, 1, true));
    states.push_back(State("walk", {Move("Body/Arm", {0, 0, 0}, {0, 2, 0}, 0.5f), Turn("", 0, 90, 0.5f)}, 0.5f, false));
    states.push_back(State("run", {Move("Body/Arm", {0, 0, 0}, {0, 2, 0}, 0.5f)}, 0.5f, false, 2));
    states.push_back(State("wave", {Move("Body/Missing", {0, 0, 0}, {1, 1, 1}, 1)}, 1, true));
    animator->SetController(std::make_shared<AnimatorController>(std::move(states), 0));
  }
  Vector3 Arm() const { return arm->LocalPosition(); }
};

TEST_F(Animating, StartsInTheDefaultStateAndSamplesKeysFrameByFrame) {
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  for (int frame = 1; frame <= 45; ++frame) {
    world.Step();
    float t = static_cast<float>(frame) / 60.0f;
    ASSERT_NEAR(Arm().x, std::fmod(t, 1.0f), 1e-3) << "frame " << frame;
  }
  world.StepSeconds(0.5f);  // 1.25 s in: the loop came round
  EXPECT_NEAR(Arm().x, 0.25f, 1e-3);
  EXPECT_NEAR(animator->NormalizedTime(), 1.25f, 1e-3);
}

TEST_F(Animating, CrossFadeWithoutDurationSwitchesAtOnceAndAPlayedOnceClipHoldsItsEnd) {
  world.StepSeconds(0.5f);
  animator->CrossFade("walk", 0);
  EXPECT_EQ(animator->CurrentStateName(), "walk");
  EXPECT_NEAR(Arm().y, 0, 1e-4) << "posed at once";
  world.StepSeconds(0.25f);
  EXPECT_NEAR(Arm().y, 1, 1e-3);
  EXPECT_NEAR(model->GetTransform().LocalEulerAngles().y, 45, 0.1);
  world.StepSeconds(1);
  EXPECT_NEAR(Arm().y, 2, 1e-4);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
}

TEST_F(Animating, CrossFadeToThePlayingStateDoesNotRestartItButPlayDoes) {
  world.StepSeconds(0.5f);
  animator->CrossFade("idle", 0);
  world.Step(6);
  EXPECT_NEAR(Arm().x, 0.6f, 1e-3);
  animator->Play("idle");
  EXPECT_NEAR(Arm().x, 0, 1e-4);
  animator->Play("idle", 0.5f);
  EXPECT_NEAR(Arm().x, 0.5f, 1e-4);
}

TEST_F(Animating, SpeedScalesEveryStateUntilSetBack) {
  animator->speed = 3;
  world.StepSeconds(0.1f);
  EXPECT_NEAR(Arm().x, 0.3f, 1e-3);
  animator->CrossFade("walk", 0);
  world.StepSeconds(0.1f);
  EXPECT_NEAR(Arm().y, 1.2f, 1e-3);
  animator->speed = 1;
  world.StepSeconds(0.05f);
  EXPECT_NEAR(Arm().y, 1.4f, 1e-3);

  animator->CrossFade("run", 0);  // a state's own speed on top of the animator's
  world.StepSeconds(0.1f);
  EXPECT_NEAR(Arm().y, 0.8f, 1e-3);
}

TEST_F(Animating, CrossFadeBlendsFromThePoseAtTheCall) {
  world.StepSeconds(0.5f);  // arm at x 0.5
  animator->CrossFade("walk", 0.2f);
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_NEAR(Arm().x, 0.5f, 1e-4) << "no jump when the blend starts";
  world.StepSeconds(0.1f);  // half-way: from (0.5, 0, 0) towards walk's (0, 0.4, 0)
  EXPECT_NEAR(Arm().x, 0.25f, 1e-3);
  EXPECT_NEAR(Arm().y, 0.2f, 1e-3);
  world.StepSeconds(0.15f);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_NEAR(Arm().x, 0, 1e-4);
  EXPECT_NEAR(Arm().y, 1.0f, 1e-3);
}

TEST_F(Animating, UnknownStatesAndMissingPathsChangeNothing) {
  world.StepSeconds(0.5f);
  animator->CrossFade("fly", 0);
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Warning, "'fly'"));
  EXPECT_FALSE(animator->HasState("fly"));

  animator->CrossFade("wave", 0);  // its only track names a child that is not there
  Vector3 before = Arm();
  world.StepSeconds(0.5f);
  EXPECT_EQ(Arm(), before);
  EXPECT_EQ(animator->CurrentStateName(), "wave");
}

TEST_F(Animating, WithoutAControllerNothingHappens) {
  animator->SetController(nullptr);
  animator->CrossFade("walk", 0);
  animator->Play("idle");
  world.StepSeconds(0.5f);
  EXPECT_EQ(animator->CurrentStateName(), "");
  EXPECT_EQ(Arm(), Vector3::Zero());
  EXPECT_EQ(world.Log().Count(platform::LogLevel::Warning), 0u);
}

TEST_F(Animating, SwitchedOffItLeavesTheTransformsAloneAndStartsOverWhenBack) {
  animator->CrossFade("walk", 0);
  world.StepSeconds(0.25f);
  animator->SetEnabled(false);
  arm->SetLocalPosition({5, 5, 5});  // physics or game code owns the pose now
  world.StepSeconds(0.5f);
  EXPECT_EQ(Arm(), Vector3(5, 5, 5));

  animator->SetEnabled(true);
  EXPECT_EQ(animator->CurrentStateName(), "idle");
  world.StepSeconds(0.5f);
  EXPECT_NEAR(Arm().x, 0.5f, 1e-3);
}

}  // namespace
