// The role model's animator: tools shown one at a time, the two flames, states started over
// when asked again, playback speed, and a model without a controller.
#include <gtest/gtest.h>

#include "game/roles/RoleAnimator.h"
#include "tests/game/roles/RoleFixtures.h"

namespace rolestest {
namespace {

using platform::SceneObject;

// Every test starts from a character model that already has its controllers and a RoleAnimator,
// apart from the one that builds a bare object. Calls on the animator are checked through two
// windows: the active flags of named parts, and the state, time and speed of the underlying
// controller. The world is declared first, so it exists before the constructor body creates
// objects.
class RoleAnimatorTest : public ::testing::Test {
 protected:
  RoleAnimatorTest() {
    model = ParseTemplate("Roles/Model.json", ModelJson("Model"))->Instantiate();
    // The controllers go on first, because adding a RoleAnimator already reports a missing one, as
    // the bare model's test shows.
    GiveControllers(*model);
    animator = model->AddComponent<RoleAnimator>();
  }
  // Walks the hierarchy with an explicit stack and answers for the first part of that name. It
  // reads the part's own flag, so a part under a hidden parent can still count as shown. An
  // unknown name fails the test, which keeps a misspelt EXPECT_FALSE from passing.
  bool Shown(const char* name) const {
    for (SceneObject* o : {model}) {
      std::vector<platform::Transform*> stack = {&o->GetTransform()};
      while (!stack.empty()) {
        platform::Transform* t = stack.back();
        stack.pop_back();
        if (t->GetSceneObject().Name() == name) return t->GetSceneObject().ActiveSelf();
        for (size_t i = 0; i < t->ChildCount(); ++i) stack.push_back(t->GetChild(i));
      }
    }
    ADD_FAILURE() << "no part " << name;
    return false;
  }

  TrackWorld world;
  SceneObject* model = nullptr;
  RoleAnimator* animator = nullptr;
};

TEST_F(RoleAnimatorTest, ShowsOneToolAtATime) {
  for (const char* tool : {"Flamethrower", "Axe", "Hammer", "LockPick", "IPad", "钻石"}) EXPECT_FALSE(Shown(tool));
  animator->SwitchWeapon(EWeaponType::Hammer);
  animator->SwitchWeapon(EWeaponType::None);
  animator->SwitchWeapon(EWeaponType::AXE);
  EXPECT_TRUE(Shown("Axe"));
  EXPECT_FALSE(Shown("Hammer"));
  animator->SwitchWeapon(EWeaponType::Diamond);
  EXPECT_FALSE(Shown("Axe"));
  EXPECT_TRUE(Shown("钻石"));
  EXPECT_EQ(animator->modle(), &model->GetTransform());
}

TEST_F(RoleAnimatorTest, FalseShowsTheSmallFlameAndHidingTakesBoth) {
  animator->ShowFire(false);
  EXPECT_TRUE(Shown("Effects_fire1_1"));
  EXPECT_FALSE(Shown("Effects_fire1"));
  animator->ShowFire(true);
  EXPECT_TRUE(Shown("Effects_fire1"));
  EXPECT_FALSE(Shown("Effects_fire1_1"));
  animator->HideAllEffect();
  EXPECT_FALSE(Shown("Effects_fire1"));
  EXPECT_FALSE(Shown("Effects_fire1_1"));
}

TEST_F(RoleAnimatorTest, AskingForThePlayingStateStartsItOver) {
  platform::Animator* controller = animator->Controller();
  animator->CrossFade("axe_attack", 0);
  world.StepSeconds(0.5f);
  float played = controller->NormalizedTime();
  EXPECT_GT(played, 0);
  animator->CrossFade("axe_attack", 0);
  EXPECT_EQ(controller->CurrentStateName(), "axe_attack");
  // The state name is the same whether the request restarted the state or was ignored; only the
  // smaller time tells the two apart.
  EXPECT_LT(controller->NormalizedTime(), played);
  animator->Win();
  EXPECT_EQ(controller->CurrentStateName(), "win");
  animator->SetSpeed(3);
  EXPECT_EQ(controller->speed, 3);
}

TEST_F(RoleAnimatorTest, AModelWithoutAControllerIsLoggedAndIgnored) {
  SceneObject* bare = SceneObject::Create("Bare");
  RoleAnimator* lone = bare->AddComponent<RoleAnimator>();
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "role model 'Bare' has no animation controller"));
  // These two calls have no expectation of their own: they pass by returning without a controller
  // to act on.
  lone->CrossFade("idle", 0);
  lone->SwitchWeapon(EWeaponType::AXE);
  EXPECT_EQ(lone->modle(), nullptr);
}

}  // namespace
}  // namespace rolestest
