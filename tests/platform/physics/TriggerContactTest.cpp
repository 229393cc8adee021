// Trigger contacts through the real frame loop: reported on entry only, once per contact, to both
// sides, again after leaving and coming back; switched-off and non-trigger colliders stay quiet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/World.h"

namespace {

using platform::BoxCollider;
using platform::Component;
using platform::SceneObject;
using platform::SphereCollider;
using platform::Vector3;

// Writes "<own object> touched <other collider's object>" for every contact it hears of.
class ContactProbe : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  std::function<void(Component& other)> onContact;

 protected:
  void OnTriggerContact(Component& other) override {
    journal->push_back(GetSceneObject().Name() + " touched " + other.GetSceneObject().Name());
    if (onContact) onContact(other);
  }
};

class TriggerContacts : public testing::Test {
 protected:
  testsupport::World world;
  std::vector<std::string> journal;

  SceneObject* Make(const std::string& name, Vector3 at, bool trigger) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition(at);
    o->AddComponent<BoxCollider>()->isTrigger = trigger;
    o->AddComponent<ContactProbe>()->journal = &journal;
    return o;
  }
  // Two physics steps at 1/60 s frames: 3 frames cover at least 2 steps of 0.02 s.
  void Settle() { world.Step(3); }
};

TEST_F(TriggerContacts, ReportedOnEntryOnlyToBothSidesAndAgainAfterReEntry) {
  SceneObject* role = Make("Role", {-3, 0, 0}, true);
  Make("Door", {0, 0, 0}, false);
  Settle();
  EXPECT_TRUE(journal.empty());

  role->GetTransform().SetPosition({-0.5f, 0, 0});
  Settle();
  EXPECT_EQ(journal, (std::vector<std::string>{"Role touched Door", "Door touched Role"}));

  role->GetTransform().SetPosition({0.2f, 0, 0});  // still inside
  Settle();
  EXPECT_EQ(journal.size(), 2u);

  role->GetTransform().SetPosition({3, 0, 0});
  Settle();
  role->GetTransform().SetPosition({0.5f, 0.5f, 0});
  Settle();
  EXPECT_EQ(journal.size(), 4u);
  EXPECT_EQ(journal[2], "Role touched Door");
  EXPECT_EQ(journal[3], "Door touched Role");
}

TEST_F(TriggerContacts, WalkingThroughStepByStepReportsOneContact) {
  SceneObject* role = Make("Role", {0, 0, -5}, true);
  role->GetComponent<BoxCollider>()->size = {0.5f, 2, 0.5f};
  Make("DoorFront", {0, 0, 0}, true);
  for (int frame = 0; frame < 120; ++frame) {  // 0.1 units a frame, from z = -5 to z = 7
    role->GetTransform().Translate({0, 0, 0.1f});
    world.Step();
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"Role touched DoorFront", "DoorFront touched Role"}));
}

TEST_F(TriggerContacts, NeedAtLeastOneTrigger) {
  Make("A", {0, 0, 0}, false);
  Make("B", {0.5f, 0, 0}, false);
  Settle();
  EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerContacts, EveryEnabledComponentOfTheObjectHearsIt) {
  SceneObject* role = Make("Role", {0, 0, 0}, true);
  std::vector<std::string> second;
  auto* extra = role->AddComponent<ContactProbe>();
  extra->journal = &second;
  std::vector<std::string> disabled;
  auto* off = role->AddComponent<ContactProbe>();
  off->journal = &disabled;
  off->SetEnabled(false);
  Make("Door", {0.5f, 0, 0}, false);
  Settle();
  EXPECT_EQ(second, (std::vector<std::string>{"Role touched Door"}));
  EXPECT_TRUE(disabled.empty());
}

TEST_F(TriggerContacts, SwitchedOffColliderIsQuietAndCountsAsNewWhenBack) {
  SceneObject* role = Make("Role", {0, 0, 0}, true);
  Make("Door", {0.5f, 0, 0}, false);
  auto* collider = role->GetComponent<BoxCollider>();
  collider->SetEnabled(false);
  Settle();
  EXPECT_TRUE(journal.empty());

  collider->SetEnabled(true);
  Settle();
  EXPECT_EQ(journal.size(), 2u);

  collider->SetEnabled(false);  // off and on between two steps: left and entered again
  collider->SetEnabled(true);
  Settle();
  EXPECT_EQ(journal.size(), 4u);

  role->SetActive(false);
  Settle();
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(TriggerContacts, OrientedShapesDecide) {
  // A door turned 45 degrees: the role's sphere is inside the door's bounds, not inside the door.
  SceneObject* door = Make("Door", {0, 0, 0}, true);
  door->GetComponent<BoxCollider>()->size = {2, 2, 2};
  door->GetTransform().SetEulerAngles({0, 45, 0});
  SceneObject* role = SceneObject::Create("Role");
  role->AddComponent<SphereCollider>()->radius = 0.25f;
  role->AddComponent<ContactProbe>()->journal = &journal;
  role->GetTransform().SetPosition({1.2f, 0, 1.2f});
  Settle();
  EXPECT_TRUE(journal.empty());

  role->GetTransform().SetPosition({1.0f, 0, 0.6f});
  Settle();
  EXPECT_EQ(journal, (std::vector<std::string>{"Door touched Role", "Role touched Door"}));
}

TEST_F(TriggerContacts, ColliderFollowsParentScaleAndCentre) {
  SceneObject* parent = SceneObject::Create("Parent");
  parent->GetTransform().SetLocalScale({4, 1, 1});
  SceneObject* wide = Make("Wide", {0, 0, 0}, true);
  wide->GetTransform().SetParent(&parent->GetTransform(), false);
  wide->GetComponent<BoxCollider>()->center = {0.5f, 0, 0};  // x from 0 to 4 in the world
  SceneObject* role = Make("Role", {3.8f, 0, 0}, false);
  role->GetComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
  Settle();
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TriggerContacts, HooksMayDestroyOrSwitchOffTheOtherSide) {
  SceneObject* role = Make("Role", {0, 0, 0}, true);
  SceneObject* pickup = Make("Pickup", {0.6f, 0, 0}, true);
  SceneObject* wall = Make("Wall", {-0.6f, 0, 0}, true);
  role->GetComponent<ContactProbe>()->onContact = [&](Component& other) {
    if (&other.GetSceneObject() == pickup) pickup->Destroy();
    if (&other.GetSceneObject() == wall) wall->GetComponent<BoxCollider>()->SetEnabled(false);
  };
  Settle();
  // The destroyed pickup still answers this frame and hears its side; the wall heard its side of
  // the contact, though its collider was switched off by the role.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Pickup touched Role"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Wall touched Role"), journal.end());
  EXPECT_EQ(platform::PhysicsWorld::Current().ColliderCount(), 1u);  // the role's
  journal.clear();
  Settle();
  EXPECT_TRUE(journal.empty());
}

}  // namespace
