// Hooks that change the scene while the engine walks it: objects created, destroyed, activated,
// deactivated, re-parented or switched off from inside any hook. Nothing may crash, no hook may
// run twice or out of order, and no hook may reach a dead object.
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/platform/core/ProbeWorld.h"

namespace coretest {
namespace {

using platform::Ref;
using platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using HookReentryTest = ProbeWorld;

TEST_F(HookReentryTest, ObjectCreatedInsideOnFrameIsCreatedAtOnceAndStartsNextFrame) {
  // B is made in the middle of the walk over the frame hooks. Its Create and Enable run inside the
  // call, but it must not join the walk in progress: FirstFrame, Frame and LateFrame all wait for
  // the next step.
  MakeProbed("A").Once(Hook::Frame, [&](Probe&) { MakeProbed("B"); });
  World().Step();
  EXPECT_THAT(Lifecycle(), ElementsAre("A:Create", "A:Enable", "A:FirstFrame", "B:Create", "B:Enable"));
  EXPECT_EQ(journal.Count("B:Frame"), 0u);
  EXPECT_EQ(journal.Count("B:LateFrame"), 0u);
  World().Step();
  EXPECT_EQ(journal.Count("B:FirstFrame"), 1u);
  EXPECT_EQ(journal.Count("B:Frame"), 1u);
}

TEST_F(HookReentryTest, ObjectDestroyingItselfInOnCreateIsNeverEnabled) {
  SceneObject* self = Make("Self");
  // The object is inactive while the probe is added, because on an active one Create would run
  // inside AddComponent, before When could set the action.
  self->SetActive(false);
  AddProbe(self, "Q").When(Hook::Create, [](Probe& p) { p.GetSceneObject().Destroy(); });
  self->SetActive(true);
  World().Step();
  EXPECT_EQ(journal.Count("Q:Create"), 1u);
  EXPECT_EQ(journal.Count("Q:Enable"), 0u) << "a dying object starts nothing new";
  // Create did run, so its counterpart Destroy is owed even though Enable never came.
  EXPECT_EQ(journal.Count("Q:Destroy"), 1u);
}

TEST_F(HookReentryTest, ObjectDeactivatingItselfInOnEnableGetsNoFrames) {
  SceneObject* object = Make("Object");
  object->SetActive(false);
  // The deactivation is nested inside the SetActive(true) below. Disable answers the Enable that
  // has just run, and three frames later there is still no FirstFrame.
  AddProbe(object, "P").Once(Hook::Enable, [](Probe& p) { p.GetSceneObject().SetActive(false); });
  object->SetActive(true);
  World().Step(3);
  EXPECT_THAT(journal.lines, ElementsAre("P:Create", "P:Enable", "P:Disable"));
}

TEST_F(HookReentryTest, ComponentSwitchedOffEarlierInTheFrameMissesItsFrame) {
  Probe& first = MakeProbed("First");
  Probe& second = MakeProbed("Second");
  World().Step();
  // First was made before Second, so its frame hook runs earlier in the same walk. Switching a
  // component off takes effect at once, and Second loses the frame it was about to get.
  first.Once(Hook::Frame, [&](Probe&) { second.SetEnabled(false); });
  World().Step();
  EXPECT_EQ(journal.Count("Second:Frame"), 1u) << "only the first frame";
  EXPECT_EQ(journal.Count("First:Frame"), 2u);
}

TEST_F(HookReentryTest, ObjectDestroyedEarlierInTheFrameStillGetsItsFrame) {
  Probe& first = MakeProbed("First");
  MakeProbed("Second");
  World().Step();
  Ref<SceneObject> second(World().Scenes().Find("Second"));
  // Unlike switching off, Destroy only marks the object until the end of the frame. Second
  // therefore gets this frame too, two in all, and its Ref reads empty after the step.
  first.Once(Hook::Frame, [&](Probe&) { second->Destroy(); });
  World().Step();
  EXPECT_EQ(journal.Count("Second:Frame"), 2u);
  EXPECT_FALSE(second);
}

TEST_F(HookReentryTest, ChildCreatedUnderADyingObjectIsNeverStarted) {
  SceneObject* doomed = Make("Doomed");
  Ref<SceneObject> orphan;
  // The kid is made while its parent's Destroy hook runs, too late to come alive. It has to be
  // freed with the parent without any Create, or it would be left hanging under a dead object.
  AddProbe(doomed, "D").When(Hook::Destroy, [&](Probe& p) {
    SceneObject* kid = Make("Kid", &p.GetSceneObject());
    AddProbe(kid, "Kid");
    orphan = kid;
  });
  doomed->Destroy();
  World().Step();
  EXPECT_FALSE(orphan);
  EXPECT_EQ(journal.Count("Kid:Create"), 0u);
  EndWorld();
}

TEST_F(HookReentryTest, ObjectMovedIntoADyingTreeIsTornDownWithIt) {
  SceneObject* doomed = Make("Doomed");
  Probe& mover = MakeProbed("Mover");
  Ref<SceneObject> moverObject(&mover.GetSceneObject());
  // Mover joins the doomed tree after the teardown has begun, so a list of objects gathered before
  // the hooks ran would miss it. It must still get one Disable and one Destroy, neither skipped
  // nor repeated.
  AddProbe(doomed, "D").When(Hook::Disable, [&](Probe& p) {
    moverObject->GetTransform().SetParent(&p.GetTransform());
  });
  World().Step();
  doomed->Destroy();
  World().Step();
  EXPECT_FALSE(moverObject);
  EXPECT_EQ(journal.Count("Mover:Disable"), 1u);
  EXPECT_EQ(journal.Count("Mover:Destroy"), 1u);
  EndWorld();
}

TEST_F(HookReentryTest, DestroyInOnDestroyEndsBothInTheSameFrame) {
  SceneObject* first = Make("First");
  SceneObject* second = Make("Second");
  AddProbe(second, "Second");
  Ref<SceneObject> secondRef(second);
  // This call comes while the end-of-frame destruction is already under way. The pass has to pick
  // up objects added to it as it runs, since the test allows no further frame for Second to go.
  AddProbe(first, "First").When(Hook::Destroy, [&](Probe&) { secondRef->Destroy(); });
  first->Destroy();
  World().Step();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(journal.Count("Second:Destroy"), 1u);
  EndWorld();
}

TEST_F(HookReentryTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  // The exception is stopped at the one hook that threw: the message goes to the log as an error,
  // later objects get their frame, and the thrower itself still gets LateFrame in both frames.
  MakeProbed("Thrower").When(Hook::Frame, [](Probe&) { throw std::runtime_error("door jammed"); });
  MakeProbed("After");
  World().Step(2);
  EXPECT_TRUE(World().Log().Contains(platform::LogLevel::Error, "door jammed"));
  EXPECT_EQ(journal.Count("After:Frame"), 2u);
  EXPECT_EQ(journal.Count("Thrower:LateFrame"), 2u);
}

// ---- every hook against every kind of change ------------------------------------------------

enum class Change {
  CreateObject,
  DestroySelf,
  DestroyOther,
  DestroyOwnComponent,
  DeactivateSelf,
  DeactivateOther,
  ActivateSleeper,
  AddComponentToSelf,
  DisableSelf,
  MoveUnderOther,
  MoveOtherUnderSelf,
  DestroyChild,
  // Deactivates an object already marked for destruction, so the two ways of reaching Disable meet
  // on one object.
  DestroyThenDeactivateSelf,
};

constexpr const char* kChangeNames[] = {"CreateObject",
                                        "DestroySelf",
                                        "DestroyOther",
                                        "DestroyOwnComponent",
                                        "DeactivateSelf",
                                        "DeactivateOther",
                                        "ActivateSleeper",
                                        "AddComponentToSelf",
                                        "DisableSelf",
                                        "MoveUnderOther",
                                        "MoveOtherUnderSelf",
                                        "DestroyChild",
                                        "DestroyThenDeactivateSelf"};

// These are Refs rather than pointers because a change may free any of them while the test still
// has steps to run; a Ref then reads empty.
struct Cast {
  Ref<SceneObject> self, other, sleeper, child;
};

// Makes one change from inside a running hook. Self is taken from the probe, which exists while
// its hook runs; the others go through `with`.
void Apply(Change change, Probe& probe, Cast& cast, Journal& journal) {
  SceneObject& self = probe.GetSceneObject();
  // Skips the change when its target is already gone, so a late hook such as Destroy can't reach
  // through an empty Ref.
  auto with = [](Ref<SceneObject>& ref, auto&& f) {
    if (SceneObject* o = ref.Get()) f(*o);
  };
  switch (change) {
    // The new object carries a probe of its own, so its hooks are journalled along with the rest.
    case Change::CreateObject: SceneObject::Create("Spawned")->AddComponent<Probe>(journal, "Spawned"); break;
    case Change::DestroySelf: self.Destroy(); break;
    case Change::DestroyOther: with(cast.other, [](SceneObject& o) { o.Destroy(); }); break;
    case Change::DestroyOwnComponent: probe.Destroy(); break;
    case Change::DeactivateSelf: self.SetActive(false); break;
    case Change::DeactivateOther: with(cast.other, [](SceneObject& o) { o.SetActive(false); }); break;
    case Change::ActivateSleeper: with(cast.sleeper, [](SceneObject& o) { o.SetActive(true); }); break;
    case Change::AddComponentToSelf: self.AddComponent<Probe>(journal, "Added"); break;
    case Change::DisableSelf: probe.SetEnabled(false); break;
    case Change::MoveUnderOther:
      with(cast.other, [&](SceneObject& o) { self.GetTransform().SetParent(&o.GetTransform()); });
      break;
    case Change::MoveOtherUnderSelf:
      with(cast.other, [&](SceneObject& o) { o.GetTransform().SetParent(&self.GetTransform()); });
      break;
    case Change::DestroyChild: with(cast.child, [](SceneObject& o) { o.Destroy(); }); break;
    case Change::DestroyThenDeactivateSelf:
      self.Destroy();
      self.SetActive(false);
      break;
  }
}

// Each pair of hook and change is one test: 9 hooks by 13 changes give 117.
class ChangeInHookTest : public ProbeWorld, public ::testing::WithParamInterface<std::tuple<Hook, Change>> {};

// Walks the probe on "Self" through every hook it has: creation, frames with physics steps,
// deactivation, re-activation and destruction; the change runs the first time the hook arrives.
TEST_P(ChangeInHookTest, KeepsTheHookOrderLegal) {
  auto [hook, change] = GetParam();
  Cast cast;
  cast.other = Make("Other");
  AddProbe(cast.other.Get(), "Other");
  cast.sleeper = Make("Sleeper");
  cast.sleeper->SetActive(false);
  AddProbe(cast.sleeper.Get(), "Sleeper");

  SceneObject* self = Make("Self");
  // Self stays inactive until the action is armed, so Create and Enable come later, with
  // SetActive(true), and can trigger the change too.
  self->SetActive(false);
  cast.self = self;
  cast.child = Make("Child", self);
  AddProbe(cast.child.Get(), "Child");
  // A structured binding can't be captured by plain reference before C++20, so `change` is copied
  // under its own name. Once runs the action a single time, so a change made in Frame isn't
  // repeated in each of the frames that follow.
  AddProbe(self, "Self").Once(hook, [&, change = change](Probe& p) { Apply(change, p, cast, journal); });

  self->SetActive(true);
  // Three frames make 0.05 s, enough for the PhysicsStep hook to be reached; a single frame of
  // 1/60 s would hold no step.
  World().Step(3);
  // Each call tests the Ref again, since the change may have destroyed Self in an earlier frame.
  // Turning it off and on reaches Disable, and Enable a second time.
  if (cast.self) cast.self->SetActive(false);
  if (cast.self) cast.self->SetActive(true);
  World().Step(2);
  if (cast.self) cast.self->Destroy();
  // Whatever the change was, Self and its child must be gone by now: the child either by its own
  // destruction or along with the tree it belongs to.
  World().Step(2);
  EXPECT_FALSE(cast.self);
  EXPECT_FALSE(cast.child);
  EndWorld();  // the hooks still armed reach `cast`
}

INSTANTIATE_TEST_SUITE_P(
    AllHooks, ChangeInHookTest,
    ::testing::Combine(::testing::Values(Hook::Create, Hook::Enable, Hook::FirstFrame, Hook::Frame, Hook::PhysicsStep,
                                         Hook::LateFrame, Hook::ImmediateGui, Hook::Disable, Hook::Destroy),
                       ::testing::Values(Change::CreateObject, Change::DestroySelf, Change::DestroyOther,
                                         Change::DestroyOwnComponent, Change::DeactivateSelf, Change::DeactivateOther,
                                         Change::ActivateSleeper, Change::AddComponentToSelf, Change::DisableSelf,
                                         Change::MoveUnderOther, Change::MoveOtherUnderSelf, Change::DestroyChild,
                                         Change::DestroyThenDeactivateSelf)),
    [](const ::testing::TestParamInfo<std::tuple<Hook, Change>>& info) {
      // Test names must be unique within the suite; joining hook and change gives that, as each
      // pair occurs once.
      return std::string(HookName(std::get<0>(info.param))) + "_" +
             kChangeNames[static_cast<int>(std::get<1>(info.param))];
    });

// ---- many changes at once -----------------------------------------------------------------

// Objects that pick a random change in random hooks for a few hundred frames.
TEST_F(HookReentryTest, RandomChangesFromHooksKeepTheOrderLegal) {
  // The fixed seed makes every run draw the same numbers, so a failure can be repeated.
  platform::RandomSource random(2024);
  // Entries are never removed, so dead objects stay here as empty Refs and the size counts all
  // objects ever armed.
  std::vector<Ref<SceneObject>> objects;
  // Declared before it is filled because the two lambdas need each other: `act` arms what it
  // spawns, and the hooks set by `arm` call `act`.
  std::function<void(SceneObject*)> arm;
  // Draws up to four times to find a live object and gives null when all four are dead, so callers
  // test the result. The upper bound of Range is taken as exclusive, or the index could pass the
  // end.
  auto someObject = [&]() -> SceneObject* {
    for (int tries = 0; tries < 4 && !objects.empty(); ++tries)
      if (SceneObject* o = objects[static_cast<size_t>(random.Range(0, static_cast<int>(objects.size())))].Get())
        return o;
    return nullptr;
  };
  auto act = [&](Probe& p) {
    SceneObject& self = p.GetSceneObject();
    SceneObject* other = someObject();
    // The draw is 0 to 9 and only 0 to 7 do something, so about one call in five changes nothing.
    switch (random.Range(0, 10)) {
      case 0: arm(SceneObject::Create("Spawned", random.Value() < 0.5f ? &self.GetTransform() : nullptr)); break;
      case 1:
        if (other) other->Destroy();
        break;
      case 2:
        if (other) other->SetActive(!other->ActiveSelf());
        break;
      case 3: p.SetEnabled(!p.Enabled()); break;
      case 4:
        // An object can't be put under itself, but `other` may still be an ancestor of `self`, so
        // SetParent also meets requests that would close a loop.
        if (other && other != &self) other->GetTransform().SetParent(&self.GetTransform(), random.Value() < 0.5f);
        break;
      case 5:
        if (other) other->GetTransform().SetParent(nullptr);
        break;
      case 6:
        if (random.Value() < 0.3f) p.Destroy();
        break;
      case 7:
        if (other)
          for (Probe* q : other->GetComponents<Probe>()) q->SetEnabled(!q->Enabled());
        break;
      default: break;
    }
  };
  arm = [&](SceneObject* o) {
    objects.emplace_back(o);
    Probe* p = o->AddComponent<Probe>(journal, "R" + std::to_string(objects.size()));
    p->SetRecordPerFrame(false);
    Hook hook = static_cast<Hook>(random.Range(0, static_cast<int>(Hook::Count)));
    // `chance` is drawn once per probe and compared with a fresh draw on each call, so a probe
    // with 0.3 acts on about three calls in ten. Once 400 objects have been armed no hook acts any
    // more, which bounds the run.
    p->When(hook, [&, chance = random.Value()](Probe& self) {
      if (random.Value() < chance && objects.size() < 400) act(self);
    });
  };
  for (int i = 0; i < 30; ++i) arm(SceneObject::Create("Seed"));
  for (int frame = 0; frame < 300; ++frame) {
    // Toggles an object from outside the hooks in frames 0, 20 and so on up to 280. Inactive
    // objects get no frame hooks, so this can wake one that could no longer act for itself.
    if (frame % 20 == 0)
      if (SceneObject* o = someObject()) o->SetActive(!o->ActiveSelf());
    World().Step();
  }
  EndWorld();  // the hooks reach the locals above
}

}  // namespace
}  // namespace coretest
