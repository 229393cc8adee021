// The ragdoll's limbs from kinematic triggers to falling bodies, the animation stopped a frame
// later and the kick; the older three-tool switcher.
#include <gtest/gtest.h>

#include "game/roles/RoleRagdoll.h"
#include "game/roles/RoleWeapon.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/roles/RoleFixtures.h"

namespace rolestest {
namespace {

using platform::BoxCollider;
using platform::Rigidbody;
using platform::SceneObject;

// Builds a figure with a body of its own and two limbs beneath it, so the tests can tell what
// happens to the limbs from what happens to the root.
class RagdollTest : public ::testing::Test {
 protected:
  RagdollTest() {
    // Gravity is off for the limbs, so an unkicked one keeps a velocity of exactly zero and the
    // kick's push can be read without a falling speed mixed in.
    const std::string limb = R"({"type": "Rigidbody", "useGravity": false}, {"type": "BoxCollider"})";
    model = ParseTemplate("Roles/Ragdoll.json", R"({"name": "Ragdoll", "components": [{"type": "Rigidbody"},
        {"type": "BoxCollider", "isTrigger": true}, {"type": "Animator"}, {"type": "RoleRagdoll"}],
        "children": [{"name": "Pelvis", "components": [)" +
                                                    limb + R"(]},
                     {"name": "Arm", "components": [)" +
                                                    limb + R"(]}]})")
                ->Instantiate();
    // EnableRagdoll does not call back without a controller, so the figure is given one before a
    // test uses it.
    GiveControllers(*model);
    ragdoll = model->GetComponent<RoleRagdoll>();
  }
  Rigidbody* Limb(const char* name) const {
    return model->GetTransform().Find(name)->GetSceneObject().GetComponent<Rigidbody>();
  }
  BoxCollider* LimbCollider(const char* name) const {
    return model->GetTransform().Find(name)->GetSceneObject().GetComponent<BoxCollider>();
  }

  TrackWorld world;
  SceneObject* model = nullptr;
  RoleRagdoll* ragdoll = nullptr;
};

TEST_F(RagdollTest, LimbsWaitAsKinematicTriggers) {
  // Two and not three: the root's own Rigidbody is left out. The test steps no frame first, so the
  // limbs must be ready once the figure is instantiated.
  EXPECT_EQ(ragdoll->LimbCount(), 2u);
  EXPECT_FALSE(ragdoll->isRagdollEnable);
  for (const char* limb : {"Pelvis", "Arm"}) {
    EXPECT_TRUE(Limb(limb)->isKinematic) << limb;
    EXPECT_TRUE(LimbCollider(limb)->isTrigger) << limb;
  }
  EXPECT_FALSE(model->GetComponent<Rigidbody>()->isKinematic) << "its own body is not a limb";
}

TEST_F(RagdollTest, AKickLetsTheLimbsGoStopsTheAnimationAndPushesTheFirstLimb) {
  // The bodies and colliders switch within this call; the animation stops only at the end of the
  // frame and the push comes later still, which is why the velocity is zero after the first step.
  ragdoll->Kick();
  EXPECT_TRUE(ragdoll->isRagdollEnable);
  for (const char* limb : {"Pelvis", "Arm"}) {
    EXPECT_FALSE(Limb(limb)->isKinematic) << limb;
    EXPECT_FALSE(LimbCollider(limb)->isTrigger) << limb;
  }
  EXPECT_TRUE(model->GetComponent<Rigidbody>()->isKinematic);
  EXPECT_FALSE(model->GetComponent<BoxCollider>()->Enabled());
  world.Step();
  EXPECT_FALSE(model->GetComponent<platform::Animator>()->Enabled()) << "stopped at the end of the frame";
  EXPECT_EQ(Limb("Pelvis")->velocity.SqrMagnitude(), 0);
  // Two frames are 0.033 s, enough to include a physics step of 0.02 s, which turns the push into
  // velocity.
  world.Step(2);
  EXPECT_NEAR(Limb("Pelvis")->velocity.z, 300, 1e-3) << "forward x 300 on a body of mass 1";
  EXPECT_EQ(Limb("Arm")->velocity.SqrMagnitude(), 0);
}

TEST_F(RagdollTest, NoCallbackWithoutAController) {
  SceneObject* plain = ParseTemplate("Roles/Plain.json",
                                     R"({"name": "Plain", "components": [{"type": "RoleRagdoll"}], "children": [
                                         {"name": "Limb", "components": [{"type": "Rigidbody"}]}]})")
                           ->Instantiate();
  bool called = false;
  plain->GetComponent<RoleRagdoll>()->EnableRagdoll([&] { called = true; });
  // As many frames as the kick test needs in all, so a callback that was merely late would have
  // come.
  world.Step(3);
  EXPECT_FALSE(called);
}

TEST(RoleWeaponTest, ShowsOneOfItsThreeTools) {
  TrackWorld world;
  SceneObject* model = ParseTemplate("Roles/Old.json", R"({"name": "Old", "components": [{"type": "RoleWeapon"}],
      "children": [{"name": "Flamethrower"}, {"name": "TT"}, {"name": "钻石"}]})")
                           ->Instantiate();
  auto shown = [&](const char* name) { return model->GetTransform().Find(name)->GetSceneObject().ActiveSelf(); };
  auto* weapon = model->GetComponent<RoleWeapon>();
  // No call has been made yet: the three tools are hidden once the figure is instantiated.
  EXPECT_FALSE(shown("Flamethrower") || shown("TT") || shown("钻石"));
  // The child is not named after its tool: the axe is the object called TT.
  weapon->SwitchWeapon(EWeaponType::AXE);
  EXPECT_TRUE(shown("TT"));
  weapon->SwitchWeapon(EWeaponType::Diamond);
  EXPECT_FALSE(shown("TT"));
  EXPECT_TRUE(shown("钻石"));
  // Hidden behind the switcher's back, so that if the repeated call did any work the object would
  // show again.
  model->GetTransform().Find("钻石")->GetSceneObject().SetActive(false);
  weapon->SwitchWeapon(EWeaponType::Diamond);  // already the current tool: nothing
  EXPECT_FALSE(shown("钻石"));
  // The new type is recorded as current even though no object stands for it.
  weapon->SwitchWeapon(EWeaponType::Hammer);  // not one of its tools: only the current one goes
  EXPECT_EQ(weapon->CurrWeaponType(), EWeaponType::Hammer);
  weapon->HideAllWeapon();
  EXPECT_FALSE(shown("Flamethrower") || shown("TT") || shown("钻石"));
}

}  // namespace
}  // namespace rolestest
