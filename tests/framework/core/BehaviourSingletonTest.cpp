// Component singletons: found in the scenes, or made on a persistent object named after the class;
// forgotten when a component of the type is destroyed.
#include "framework/core/BehaviourSingleton.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/support/World.h"

namespace qlFW::testing_only {

// An empty singleton type used only by these tests. It sits in a named namespace, so its qualified
// name has a prefix that must be gone from the name of the object made for it.
class ProbeManager : public BehaviourSingleton<ProbeManager> {};

}  // namespace qlFW::testing_only

namespace {

using platform::SceneObject;
using qlFW::testing_only::ProbeManager;

int CountObjectsNamed(platform::SceneManager& scenes, const std::string& name) {
  int count = 0;
  // The comparison adds 1 or 0 per object. Counting, where a search by name would stop at the
  // first match, also reveals duplicates.
  scenes.ForEachObject([&](SceneObject& o) { count += o.Name() == name; }, true);
  return count;
}

TEST(BehaviourSingleton, ObjectNamesAreClassNamesWithoutNamespaces) {
  // The last case keeps the namespaces inside the template arguments. Cutting at the last "::"
  // would leave "Item>" instead of "Pool<qlFW::Res::Item>".
  const std::pair<const char*, const char*> cases[] = {
      {"qlFW::TimerManager", "TimerManager"},
      {"GameMain", "GameMain"},
      {"(anonymous namespace)::Probe", "Probe"},
      {"qlFW::Pool<qlFW::Res::Item>", "Pool<qlFW::Res::Item>"},
  };
  for (auto [qualified, plain] : cases) EXPECT_EQ(qlFW::StripNamespaces(qualified), plain);
}

TEST(BehaviourSingleton, MakesOnePersistentObjectNamedAfterTheClassWhenNoneIsInTheScenes) {
  testsupport::World world;
  ProbeManager& made = ProbeManager::Instance();
  // The second access must give the same component, and the count below confirms that no second
  // object was made.
  EXPECT_EQ(&ProbeManager::Instance(), &made);
  EXPECT_EQ(made.GetSceneObject().Name(), "ProbeManager");
  EXPECT_EQ(made.GetSceneObject().GetScene(), &world.Scenes().PersistentScene());
  EXPECT_EQ(CountObjectsNamed(world.Scenes(), "ProbeManager"), 1);
}

TEST(BehaviourSingleton, ReturnsAComponentAlreadyInTheSceneAndLeavesItWhereItIs) {
  testsupport::World world;
  SceneObject* holder = SceneObject::Create("Holder");
  auto* placed = holder->AddComponent<ProbeManager>();
  EXPECT_EQ(&ProbeManager::Instance(), placed);
  EXPECT_EQ(holder->GetScene(), &world.Scenes().ActiveScene());
  // The component sits on "Holder", so an object named after the class would mean that one was
  // made needlessly.
  EXPECT_EQ(CountObjectsNamed(world.Scenes(), "ProbeManager"), 0);
}

TEST(BehaviourSingleton, SkipsInactiveComponents) {
  testsupport::World world;
  SceneObject* hidden = SceneObject::Create("Hidden");
  auto* inactive = hidden->AddComponent<ProbeManager>();
  hidden->SetActive(false);
  EXPECT_NE(&ProbeManager::Instance(), inactive);
  // The inactive component is on "Hidden", so the one object counted is the one made on access.
  EXPECT_EQ(CountObjectsNamed(world.Scenes(), "ProbeManager"), 1);
}

TEST(BehaviourSingleton, DestroyingTheObjectOrDisposingLeadsToAFreshOne) {
  testsupport::World world;
  ProbeManager& first = ProbeManager::Instance();
  // A Ref turns false once its component is gone, so it can be tested after the destruction, when
  // `first` itself must no longer be used.
  platform::Ref<ProbeManager> firstRef(&first);
  first.GetSceneObject().Destroy();
  // The step lets the destruction take effect before the Ref is checked.
  world.Step();
  ASSERT_FALSE(firstRef);
  ProbeManager& second = ProbeManager::Instance();
  EXPECT_EQ(CountObjectsNamed(world.Scenes(), "ProbeManager"), 1);

  platform::Ref<ProbeManager> secondRef(&second);
  // Dispose must end the same way as destroying the object: the component goes and the next access
  // gives a live one.
  second.Dispose();
  world.Step();
  EXPECT_FALSE(secondRef);
  EXPECT_TRUE(ProbeManager::Instance().Alive());
}

TEST(BehaviourSingleton, DestroyingAnotherComponentOfTheTypeForgetsTheRecordedOne) {
  testsupport::World world;
  SceneObject* a = SceneObject::Create("A");
  auto* recorded = a->AddComponent<ProbeManager>();
  SceneObject* b = SceneObject::Create("B");
  auto* other = b->AddComponent<ProbeManager>();
  ASSERT_EQ(&ProbeManager::Instance(), recorded);

  // `other` was never the recorded instance, yet its destruction clears the record. Had the record
  // stayed, the access below would still return `recorded`, inactive or not.
  other->Destroy();
  world.Step();
  // Forgotten, so the next access searches again; the remaining component is found before any
  // new object would be made.
  a->SetActive(false);
  SceneObject* c = SceneObject::Create("C");
  auto* third = c->AddComponent<ProbeManager>();
  EXPECT_EQ(&ProbeManager::Instance(), third);
  EXPECT_EQ(CountObjectsNamed(world.Scenes(), "ProbeManager"), 0);
}

TEST(BehaviourSingleton, ASingletonFromAnEndedEngineIsNotHandedToTheNextOne) {
  {
    // The inner scope ends the first world, and the component made in it, before the second
    // begins. A record kept across that border would refer to a destroyed component.
    testsupport::World world;
    ProbeManager::Instance();
  }
  testsupport::World world;
  ProbeManager& fresh = ProbeManager::Instance();
  EXPECT_TRUE(fresh.Alive());
  EXPECT_EQ(CountObjectsNamed(world.Scenes(), "ProbeManager"), 1);
}

}  // namespace
