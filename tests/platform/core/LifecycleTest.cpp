// The order of the component hooks through the real frame loop: adding, activation, first frame,
// deactivation, enabling, and destruction at the end of the frame.
#include "platform/core/Engine.h"
#include "tests/platform/core/ProbeWorld.h"

namespace coretest {
namespace {

using platform::Ref;
using platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleTest = ProbeWorld;

TEST_F(LifecycleTest, AddedToActiveObjectCreatesAndEnablesAtOnceThenStartsBeforeItsFirstFrame) {
  // Create and Enable run inside the call that adds the component, before any step.
  MakeProbed("A");
  EXPECT_THAT(journal.lines, ElementsAre("A:Create", "A:Enable"));

  World().Step(2);  // 2/60 s: the second frame holds the first 0.02 s physics step
  EXPECT_THAT(journal.lines,
              ElementsAre("A:Create", "A:Enable", "A:FirstFrame", "A:Frame", "A:LateFrame", "A:ImmediateGui",
                          "A:PhysicsStep", "A:Frame", "A:LateFrame", "A:ImmediateGui"));
}

TEST_F(LifecycleTest, AddedToInactiveObjectWaitsForActivation) {
  SceneObject* parent = Make("Parent");
  parent->SetActive(false);
  // Self is active in its own right and held back only by its parent, while Own is switched off
  // itself. Both must wait alike.
  SceneObject* self = Make("Self", parent);
  AddProbe(self, "Self");
  SceneObject* own = Make("Own");
  own->SetActive(false);
  AddProbe(own, "Own");
  World().Step(3);
  EXPECT_THAT(journal.lines, IsEmpty());

  // Create and Enable run inside SetActive, so the journal is read without a step. Only FirstFrame
  // waits for the frame loop.
  own->SetActive(true);
  EXPECT_THAT(journal.lines, ElementsAre("Own:Create", "Own:Enable"));
  parent->SetActive(true);
  EXPECT_THAT(journal.lines, ElementsAre("Own:Create", "Own:Enable", "Self:Create", "Self:Enable"));
  World().Step();
  EXPECT_EQ(journal.Count("Self:FirstFrame"), 1u);
  EXPECT_EQ(journal.Count("Own:FirstFrame"), 1u);
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedOnActivationButEnabledOnlyWhenSwitchedOn) {
  SceneObject* object = Make("Object");
  object->SetActive(false);
  Probe& probe = AddProbe(object, "P");
  // Create follows the object's activation and ignores the component's own switch, while Enable
  // and FirstFrame need both.
  probe.SetEnabled(false);
  object->SetActive(true);
  World().Step();
  EXPECT_THAT(journal.lines, ElementsAre("P:Create"));

  probe.SetEnabled(true);
  World().Step();
  EXPECT_THAT(Lifecycle(), ElementsAre("P:Create", "P:Enable", "P:FirstFrame"));
  journal.Clear();
  probe.SetEnabled(false);
  // DeactivationCount follows the object going inactive, so Disable can run without raising it.
  EXPECT_EQ(probe.DeactivationCount(), 0u) << "switching a component off is not a deactivation";
  World().Step(3);
  EXPECT_THAT(journal.lines, ElementsAre("P:Disable"));
}

TEST_F(LifecycleTest, DeactivationDisablesEverythingBelowAndReactivationEnablesAgain) {
  SceneObject* root = Make("Root");
  Probe& a = AddProbe(root, "A");
  SceneObject* child = Make("Child", root);
  Probe& b = AddProbe(child, "B");
  SceneObject* sleeper = Make("Sleeper", child);
  // C is added under an object already asleep, so it was never created, and neither turning Root
  // off nor on may touch it.
  sleeper->SetActive(false);
  Probe& c = AddProbe(sleeper, "C");
  World().Step();
  journal.Clear();

  root->SetActive(false);
  // The hooks run within SetActive, parent before child. Child keeps its own switch on, which is
  // how it comes back with Root without a call of its own.
  EXPECT_THAT(journal.lines, ElementsAre("A:Disable", "B:Disable"));
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_EQ(a.DeactivationCount(), 1u);
  EXPECT_EQ(b.DeactivationCount(), 1u);
  EXPECT_EQ(c.DeactivationCount(), 0u) << "it was inactive already";
  World().Step(5);
  EXPECT_THAT(journal.lines, ElementsAre("A:Disable", "B:Disable")) << "no hooks while inactive";

  root->SetActive(true);
  World().Step();
  EXPECT_THAT(Lifecycle(), ElementsAre("A:Disable", "B:Disable", "A:Enable", "B:Enable"))
      << "no second creation or first frame";
  // The journal was cleared after the first frame, so this one comes from the step after
  // reactivation and none from the five while inactive.
  EXPECT_EQ(journal.Count("A:Frame"), 1u);
  EXPECT_EQ(a.DeactivationCount(), 1u);
}

TEST_F(LifecycleTest, DestroyedObjectAnswersUntilTheEndOfTheFrameThenReadsEmpty) {
  SceneObject* doomed = Make("Doomed");
  AddProbe(doomed, "D");
  Probe& child = MakeProbed("Kid", doomed);
  Ref<SceneObject> doomedRef(doomed);
  Ref<Probe> childRef(&child);
  bool answeredInLateFrame = false;
  // Destroy is called during Frame and looked at during LateFrame of the same step, the window in
  // which the object is marked but not yet freed.
  MakeProbed("Killer").Once(Hook::Frame, [&](Probe&) { doomed->Destroy(); });
  // Comes after the killer in the frame, so it sees the object after Destroy was called.
  MakeProbed("Watcher").Once(Hook::LateFrame, [&](Probe&) {
    answeredInLateFrame = doomedRef && doomedRef->Name() == "Doomed" && doomedRef->IsDestroying();
    // The scene's search and the object's own lookup differ here: Find no longer returns it, while
    // a pointer already held keeps working until the frame ends.
    EXPECT_EQ(World().Scenes().Find("Doomed"), nullptr) << "lookups skip what is being destroyed";
    EXPECT_NE(doomed->GetComponent<Probe>(), nullptr) << "the object itself still answers";
  });
  World().Step();

  EXPECT_TRUE(answeredInLateFrame);
  EXPECT_FALSE(doomedRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(doomedRef.Get(), nullptr);
  std::vector<std::string> lifecycle = Lifecycle();
  // Killer and Watcher put their own Create, Enable and FirstFrame lines in the journal, so only
  // the last four are compared. Both Disables come before the first Destroy, so no Disable hook
  // meets a part of the tree that has already had its Destroy.
  std::vector<std::string> tail(lifecycle.end() - 4, lifecycle.end());
  EXPECT_THAT(tail, ElementsAre("D:Disable", "Kid:Disable", "D:Destroy", "Kid:Destroy"));
  EXPECT_EQ(journal.Count("D:LateFrame"), 1u) << "still runs in the frame it was destroyed in";
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObjectAndTheOthers) {
  SceneObject* object = Make("Object");
  Probe& gone = AddProbe(object, "Gone");
  AddProbe(object, "Stays");
  World().Step();
  journal.Clear();

  gone.Destroy();
  // The lookup passes over the dying component at once, before any step has freed it.
  EXPECT_EQ(object->GetComponent<Probe>()->Label(), "Stays");
  World().Step();
  EXPECT_THAT(Lifecycle(), ElementsAre("Gone:Disable", "Gone:Destroy"));
  EXPECT_EQ(object->GetComponents<Probe>().size(), 1u);
  EXPECT_EQ(journal.Count("Stays:Frame"), 1u);
}

TEST_F(LifecycleTest, InactiveObjectDestroyedWithoutEverBeingCreatedRunsNoHooks) {
  SceneObject* object = Make("Object");
  object->SetActive(false);
  AddProbe(object, "P");
  Ref<SceneObject> ref(object);
  // Create never ran, so there is nothing for Disable or Destroy to answer. The object is freed
  // all the same.
  object->Destroy();
  World().Step();
  EXPECT_FALSE(ref);
  EXPECT_THAT(journal.lines, IsEmpty());
}

TEST_F(LifecycleTest, CreatedThenDeactivatedObjectIsDestroyedWithoutASecondDisable) {
  SceneObject* object = Make("Object");
  AddProbe(object, "P");
  // Disable runs here, so the destruction that follows owes only Destroy.
  object->SetActive(false);
  object->Destroy();
  World().Step();
  EXPECT_THAT(journal.lines, ElementsAre("P:Create", "P:Enable", "P:Disable", "P:Destroy"));
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForScaledTime) {
  SceneObject* object = Make("Object");
  AddProbe(object, "P");
  Ref<SceneObject> ref(object);
  object->Destroy(0.5f);
  // 0.45 s is short of the 0.5 s delay, and a waiting object isn't yet marked as being destroyed.
  // The next 0.1 s brings the total to 0.55 and frees it.
  World().StepSeconds(0.45f);
  EXPECT_TRUE(ref);
  EXPECT_FALSE(object->IsDestroying());
  World().StepSeconds(0.1f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(journal.Count("P:Destroy"), 1u);
}

TEST_F(LifecycleTest, EngineTearDownDestroysWhatIsLeft) {
  MakeProbed("A");
  SceneObject* sleeper = Make("Sleeper");
  // Sleeper is still active here, so B gets its Create before being put to sleep. That is why it
  // is owed a Destroy at the end, unlike a component that was never created.
  AddProbe(sleeper, "B");
  sleeper->SetActive(false);
  World().Step();
  EndWorld();
  EXPECT_EQ(journal.Count("A:Destroy"), 1u);
  EXPECT_EQ(journal.Count("B:Destroy"), 1u);
}

}  // namespace
}  // namespace coretest
