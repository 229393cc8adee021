// Colliders and bodies read from a template: the fields land where the physics world looks, so a
// role built from data touches a door built from data.
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/World.h"

namespace {

using platform::SceneObject;
using platform::Template;

// Builds a trigger door and a kinematic role from JSON text, checks the fields that were read,
// then walks the role into the door to show that the physics step uses those same values. Parse
// turns the text into the bytes that Template::Parse takes. TagRecorder sits on the role and
// stores the tag of whatever it touches, which both ends the walk and names the door.
std::shared_ptr<Template> Parse(const std::string& text) {
  return Template::Parse(std::vector<uint8_t>(text.begin(), text.end()), "test");
}

// Added to the role, so the other side of a contact is the door and the stored tag is the one from
// the door's template.
class TagRecorder : public platform::Component {
 public:
  std::vector<std::string> tags;

 protected:
  void OnTriggerContact(Component& other) override { tags.push_back(other.GetSceneObject().Tag()); }
};

TEST(PhysicsTemplates, FieldsAreReadAndARoleFromDataTouchesADoorFromData) {
  testsupport::World world;
  auto door = Parse(R"({"name": "WoodDoor", "tag": "DoorFront",
    "transform": {"position": [0, 0, 10], "rotation": [0, 30, 0]},
    "components": [{"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [3, 2, 0.5]}]})");
  auto role = Parse(R"({"name": "Player", "components": [
    {"type": "SphereCollider", "radius": 0.4, "center": [0, 0.5, 0]},
    {"type": "Rigidbody", "isKinematic": true, "useGravity": false, "mass": 60, "drag": 0.5}]})");
  ASSERT_TRUE(door && role);

  SceneObject* doorObject = door->Instantiate();
  SceneObject* roleObject = role->Instantiate();
  ASSERT_TRUE(doorObject && roleObject);
  auto* box = doorObject->GetComponent<platform::BoxCollider>();
  EXPECT_TRUE(box->isTrigger);
  EXPECT_EQ(box->center, platform::Vector3(0, 1, 0));
  EXPECT_EQ(box->size, platform::Vector3(3, 2, 0.5f));
  // The role is kinematic, so neither gravity nor forces move it and the walk below is driven by
  // Translate alone.
  auto* body = roleObject->GetComponent<platform::Rigidbody>();
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(body->useGravity);
  EXPECT_FLOAT_EQ(body->mass, 60);
  EXPECT_FLOAT_EQ(roleObject->GetComponent<platform::SphereCollider>()->radius, 0.4f);

  auto* recorder = roleObject->AddComponent<TagRecorder>();
  // The loop ends at the first contact, so the role's final position shows where it met the door.
  // At 0.15 a frame that takes about 62 frames; the limit of 120 would carry it to z = 18, well
  // past the door, so a missed contact fails instead of looping forever.
  for (int frame = 0; frame < 120 && recorder->tags.empty(); ++frame) {
    roleObject->GetTransform().Translate({0, 0, 0.15f});
    world.Step();
  }
  ASSERT_EQ(recorder->tags, std::vector<std::string>{"DoorFront"});
  // The door's turned face is met between z 9.1 and 10 (half depth 0.25, sphere 0.4, a step's travel).
  EXPECT_GT(roleObject->GetTransform().Position().z, 9.1f);
  EXPECT_LT(roleObject->GetTransform().Position().z, 10.0f);
}

}  // namespace
