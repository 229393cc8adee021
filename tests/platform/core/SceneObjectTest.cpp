// Scene objects: names and tags, components added with arguments and found by type up and down
// the tree, and lookups that pass over what is being destroyed.
#include "platform/core/SceneObject.h"

#include "tests/platform/core/ProbeWorld.h"

namespace coretest {
namespace {

using platform::SceneObject;
using platform::Transform;

// The hit points serve as a mark that tells one door from another, and show that constructor
// arguments get through AddComponent.
class Door : public platform::Component {
 public:
  explicit Door(int hitPoints = 3) : hitPoints(hitPoints) {}
  int hitPoints;
};
class GlassDoor : public Door {
 public:
  GlassDoor() : Door(1) {}
};

using SceneObjectTest = ProbeWorld;

TEST_F(SceneObjectTest, NameTagAndTheTransformFirst) {
  SceneObject* o = Make("Door1");
  EXPECT_EQ(o->Name(), "Door1");
  EXPECT_TRUE(o->CompareTag("Untagged"));
  o->SetTag("DoorFront");
  EXPECT_TRUE(o->CompareTag("DoorFront"));
  o->SetName("Door2");
  EXPECT_EQ(o->GetTransform().GetSceneObject().Name(), "Door2");
  EXPECT_EQ(o->ComponentCount(), 1u);
  // The Transform is a component like the others and takes index 0, so component counts in these
  // tests include it.
  EXPECT_EQ(o->ComponentAt(0), &o->GetTransform());
  EXPECT_EQ(o->GetComponent<Transform>(), &o->GetTransform());
  EXPECT_EQ(o->GetScene(), &World().Scenes().ActiveScene());
  EXPECT_EQ(Make("Child", o)->GetScene(), o->GetScene());
}

TEST_F(SceneObjectTest, ComponentsAreFoundByTheirTypeOrABase) {
  SceneObject* o = Make("Door");
  Door* wood = o->AddComponent<Door>(5);
  // Adding through a component puts the new one on the same object, beside the door that was
  // asked.
  GlassDoor* glass = wood->AddComponent<GlassDoor>();
  EXPECT_EQ(wood->hitPoints, 5);
  EXPECT_EQ(o->GetComponent<Door>(), wood) << "the first in adding order";
  EXPECT_EQ(o->GetComponent<GlassDoor>(), glass);
  EXPECT_EQ(o->GetComponents<Door>(), (std::vector<Door*>{wood, glass}));
  EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(glass->GetComponent<Door>(), wood);
}

TEST_F(SceneObjectTest, SearchesDownAndUpTheTree) {
  SceneObject* road = Make("Road");
  SceneObject* segment = Make("Segment", road);
  SceneObject* sleeping = Make("Sleeping", segment);
  sleeping->SetActive(false);
  // Sleeping was made before Visible and so comes first in the tree. That is why the search that
  // includes inactive objects returns this door and not the visible one.
  Door* hidden = sleeping->AddComponent<Door>(9);
  Door* visible = Make("Visible", segment)->AddComponent<Door>(4);

  EXPECT_EQ(road->GetComponentInChildren<Door>(), visible);
  EXPECT_EQ(road->GetComponentInChildren<Door>(true), hidden);
  EXPECT_EQ(road->GetComponentsInChildren<Door>().size(), 1u);
  EXPECT_EQ(road->GetComponentsInChildren<Door>(true).size(), 2u);
  EXPECT_EQ(sleeping->GetComponentInChildren<Door>(), nullptr) << "an inactive object finds nothing below";
  // This door is added after the downward searches because they look at the starting object too,
  // and it would have changed their results.
  road->AddComponent<Door>(1);
  // The upward search also starts at the object itself and finds its door there, even though the
  // object is inactive. Segment has none, so its search climbs to Road.
  EXPECT_EQ(hidden->GetSceneObject().GetComponentInParent<Door>(), hidden);
  EXPECT_EQ(segment->GetComponentInParent<Door>()->hitPoints, 1);
}

TEST_F(SceneObjectTest, LookupsPassOverWhatIsBeingDestroyed) {
  SceneObject* road = Make("Road");
  Door* first = road->AddComponent<Door>(1);
  Door* second = road->AddComponent<Door>(2);
  SceneObject* child = Make("Child", road);
  child->AddComponent<Door>(3);
  first->Destroy();
  child->Destroy();
  EXPECT_EQ(road->GetComponent<Door>(), second);
  EXPECT_EQ(road->GetComponents<Door>().size(), 1u);
  // The one door left is second, on Road itself; the child's door is passed over because its
  // object is being destroyed.
  EXPECT_EQ(road->GetComponentsInChildren<Door>().size(), 1u);
  EXPECT_EQ(road->ChildCount(), 1u) << "still there until the end of the frame";
  World().Step();
  EXPECT_EQ(road->ChildCount(), 0u);
  // The Transform and the second door remain of the three components.
  EXPECT_EQ(road->ComponentCount(), 2u);
}

TEST_F(SceneObjectTest, TransformCannotBeDestroyedOnItsOwn) {
  SceneObject* o = Make("O");
  o->GetTransform().Destroy();
  // Destruction takes effect at the end of a frame, so the check means something only after a
  // Step.
  World().Step();
  EXPECT_EQ(o->ComponentCount(), 1u);
  EXPECT_EQ(o->GetComponent<Transform>(), &o->GetTransform());
}

}  // namespace
}  // namespace coretest
