// Scenes: loading by name, lookups by name and path, persistent objects, the background load with
// its activation gate, and the failures a player would otherwise see as a frozen screen.
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/platform/core/ProbeWorld.h"

namespace coretest {
namespace {

using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::ScenePreparation;
using ::testing::ElementsAre;

class SceneManagerTest : public ProbeWorld {
 protected:
  // Registering only stores the builders. They run when a scene is loaded, once per load, and
  // reach the fixture's helpers through the captured this.
  void SetUp() override {
    Scenes().RegisterScene("Start", [this](Scene&) {
      SceneObject* root = Make("UIRoot");
      SceneObject* canvas = Make("Canvas", root);
      AddProbe(Make("Normal", canvas), "Normal");
      SceneObject* hidden = Make("Hidden", canvas);
      // The object is switched off before its probe is added, so the probe never receives Create
      // or Enable. Swapping the two steps would put Hidden lines in the journal and break the
      // tests that count them.
      hidden->SetActive(false);
      AddProbe(hidden, "Hidden");
    });
    Scenes().RegisterScene("Main", [this](Scene&) { MakeProbed("Level"); });
  }
  platform::SceneManager& Scenes() { return World().Scenes(); }
  // LoadScene just files the request; the Step carries it out. On return the new objects have had
  // Create and Enable, but FirstFrame waits for the next Step.
  void Load(const std::string& name) {
    Scenes().LoadScene(name);
    World().Step();
  }
};

TEST_F(SceneManagerTest, LoadSceneBuildsTheNamedSceneAtTheLoadingStage) {
  Scenes().LoadScene("Start");
  EXPECT_EQ(Scenes().Find("UIRoot"), nullptr) << "not before the frame's loading stage";
  World().Step();
  EXPECT_EQ(Scenes().ActiveScene().Name(), "Start");
  EXPECT_NE(Scenes().GetScene("Start"), nullptr);
  EXPECT_EQ(Scenes().Find("UIRoot")->GetScene(), &Scenes().ActiveScene());
  // Lifecycle would list FirstFrame as well, so this also shows that the hook doesn't run in the
  // frame that loads the scene.
  EXPECT_THAT(Lifecycle(), ElementsAre("Normal:Create", "Normal:Enable"));
  World().Step();
  EXPECT_EQ(journal.Count("Normal:FirstFrame"), 1u);
}

TEST_F(SceneManagerTest, FindTakesANameOrAPathFromARoot) {
  Load("Start");
  SceneObject* normal = Scenes().Find("UIRoot/Canvas/Normal");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->Name(), "Normal");
  // A name without a slash matches at any depth, while a path with slashes is followed from a
  // root.
  EXPECT_EQ(Scenes().Find("Normal"), normal);
  EXPECT_EQ(Scenes().Find("/UIRoot"), Scenes().Find("UIRoot"));
  EXPECT_EQ(Scenes().Find("/Canvas"), nullptr) << "a leading slash asks for a root";
  EXPECT_EQ(Scenes().Find("Canvas/Normal"), nullptr) << "a path starts at a root";
  EXPECT_EQ(Scenes().Find("UIRoot/Canvas/Hidden"), nullptr) << "inactive objects are not found";
  EXPECT_EQ(Scenes().Find("Hidden"), nullptr);
  EXPECT_EQ(Scenes().Find("Nowhere"), nullptr);
}

TEST_F(SceneManagerTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
  Load("Start");
  EXPECT_EQ(Scenes().FindObjectOfType<Probe>()->Label(), "Normal");
  EXPECT_EQ(Scenes().FindObjectsOfType<Probe>().size(), 1u);
  std::vector<Probe*> all = Scenes().FindObjectsOfType<Probe>(true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]->Label(), "Hidden");
  // No Step follows, so the object still exists here; being marked for destruction is enough to
  // hide it from the search.
  Scenes().Find("Normal")->Destroy();
  EXPECT_EQ(Scenes().FindObjectOfType<Probe>(), nullptr) << "nor what is being destroyed";
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveASceneReplacement) {
  Load("Start");
  SceneObject* normal = Scenes().Find("UIRoot/Canvas/Normal");
  Scenes().MakePersistent(normal);  // takes its whole root along
  SceneObject* stays = Make("Stays");
  AddProbe(stays, "Stays");
  Scenes().MakePersistent(stays);
  Probe& goes = MakeProbed("Goes");
  // The reference goes stale with the scene, so the check after the load goes through the Ref,
  // which turns false once its object is gone.
  Ref<SceneObject> goesRef(&goes.GetSceneObject());
  // This frame lets the FirstFrame hooks run, so that clearing the journal leaves it with the
  // hooks of the scene change alone.
  World().Step();
  journal.Clear();

  Load("Main");
  EXPECT_EQ(Scenes().ActiveScene().Name(), "Main");
  EXPECT_EQ(Scenes().GetScene("Start"), nullptr);
  EXPECT_FALSE(goesRef);
  EXPECT_NE(Scenes().Find("UIRoot/Canvas/Normal"), nullptr);
  EXPECT_EQ(Scenes().Find("Stays")->GetScene(), &Scenes().PersistentScene());
  // The old scene is taken down before the new one is built. Normal and Stays are missing from the
  // list because moving through the load causes no Disable or Enable on persistent objects.
  EXPECT_THAT(Lifecycle(), ElementsAre("Goes:Disable", "Goes:Destroy", "Level:Create", "Level:Enable"));
}

TEST_F(SceneManagerTest, BackgroundLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
  Load("Start");
  int completions = 0;
  auto op = Scenes().LoadSceneAsync("Main");
  // The gate has to close before the first Step, since a registered scene can load and activate
  // within a single frame.
  op->SetAllowSceneActivation(false);
  op->completed.Add([&] { ++completions; });
  EXPECT_FLOAT_EQ(op->Progress(), 0.0f);
  World().Step(10);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(Scenes().ActiveScene().Name(), "Start");
  EXPECT_EQ(journal.Count("Normal:Destroy"), 0u);

  op->SetAllowSceneActivation(true);
  World().Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(op->Failed());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Scenes().ActiveScene().Name(), "Main");
  EXPECT_EQ(journal.Count("Normal:Destroy"), 1u) << "the old scene goes with its hooks";
  EXPECT_EQ(journal.Count("Hidden:Destroy"), 0u) << "it never was created";
  // The further frames check that a finished operation doesn't announce its completion again.
  World().Step(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, SceneFromASourceLoadsOnceItIsReady) {
  int polls = 0;
  Scenes().SetSceneSource([&](const std::string& name) -> std::optional<ScenePreparation> {
    // An empty optional tells the manager that the source has no such scene; otherwise it gets a
    // readiness check and a builder.
    if (name != "FromFile") return std::nullopt;
    // The check turns true at its third call. After one frame the load is still below the 0.9
    // mark, and after three it has been built and activated.
    return ScenePreparation{[&] { return ++polls >= 3; }, [this](Scene&) { MakeProbed("Loaded"); }};
  });
  auto op = Scenes().LoadSceneAsync("FromFile");
  World().Step();
  EXPECT_LT(op->Progress(), 0.9f);
  World().Step(2);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(Scenes().ActiveScene().Name(), "FromFile");
  EXPECT_NE(Scenes().Find("Loaded"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndTheCurrentSceneStays) {
  Load("Start");
  bool told = false;
  auto op = Scenes().LoadSceneAsync("Nope");
  // The completed event fires for a failed load too, so code that waits on it must ask Failed()
  // before relying on the new scene.
  op->completed.Add([&] { told = true; });
  World().Step();
  EXPECT_TRUE(World().Log().Contains(platform::LogLevel::Error, "Scene 'Nope' couldn't be loaded"));
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Failed());
  EXPECT_TRUE(told);
  EXPECT_EQ(Scenes().ActiveScene().Name(), "Start");
  EXPECT_NE(Scenes().Find("UIRoot"), nullptr);
}

TEST_F(SceneManagerTest, ThrowingBuilderOrPreparationIsLoggedAndTheGameGoesOn) {
  Scenes().RegisterScene("Broken", [this](Scene&) {
    MakeProbed("Before");
    throw std::runtime_error("bad row 7");
  });
  // This source answers for any name, "Broken" included. That load still reports the builder's
  // error, so a registered scene is taken ahead of the source.
  Scenes().SetSceneSource([](const std::string&) -> std::optional<ScenePreparation> {
    return ScenePreparation{[]() -> bool { throw std::runtime_error("damaged file"); }, [](Scene&) {}};
  });
  auto broken = Scenes().LoadSceneAsync("Broken");
  World().Step();
  EXPECT_TRUE(World().Log().Contains(platform::LogLevel::Error, "bad row 7"));
  EXPECT_TRUE(broken->IsDone());
  EXPECT_EQ(Scenes().ActiveScene().Name(), "Broken");
  // The builder threw after the old scene had been replaced, so the new scene stays active with
  // what was built up to then.
  EXPECT_NE(Scenes().Find("Before"), nullptr);

  auto damaged = Scenes().LoadSceneAsync("Damaged");
  World().Step();
  EXPECT_TRUE(World().Log().Contains(platform::LogLevel::Error, "damaged file"));
  EXPECT_TRUE(damaged->Failed());
  // A failure during preparation comes before the replacement, so here the current scene is kept.
  EXPECT_EQ(Scenes().ActiveScene().Name(), "Broken");
}

TEST_F(SceneManagerTest, DestroyHooksThatCreateObjectsDoNotLeakIntoTheNextScene) {
  Load("Start");
  int spawned = 0;
  // Each destroy leaves a spark behind, as effects do; the sparks must go with the old scene.
  std::function<void(Probe&)> spark = [&](Probe&) {
    // Normal's destroy makes the first spark, and the first two sparks each make another. The
    // third finds spawned at 3 and stops, leaving the counter at 4 with 3 sparks made.
    if (spawned++ < 3) MakeProbed("Spark").When(Hook::Destroy, spark);
  };
  Scenes().Find("Normal")->GetComponent<Probe>()->When(Hook::Destroy, spark);
  Load("Main");
  World().Step(2);
  EXPECT_EQ(spawned, 4);
  EXPECT_EQ(journal.Count("Spark:Destroy"), 3u);
  EXPECT_EQ(Scenes().Find("Spark"), nullptr);
  EXPECT_NE(Scenes().Find("Level"), nullptr);
  // The hooks refer to spark and spawned, which are locals, so the world is ended while they still
  // exist and not later in TearDown.
  EndWorld();
}

// Leaves a copy of itself behind every time it is destroyed, for ever.
class Phoenix : public platform::Component {
 public:
  // The count is static because the instances keep being replaced, and the test has to see a frame
  // run by any of them.
  static inline int framesRun = 0;

 protected:
  void OnFrame() override { ++framesRun; }
  void OnDestroy() override { SceneObject::Create("Phoenix")->AddComponent<Phoenix>(); }
};

TEST_F(SceneManagerTest, RunawayDestroyHookCannotHoldTheOldSceneOrCrashTheNextFrames) {
  Load("Start");
  Make("Phoenix")->AddComponent<Phoenix>();
  World().Step();
  Load("Main");
  // Clearing the old scene can't wait for its hooks to fall silent, as each destroy adds an
  // object. The load gives up at some point, warns and drops the rest.
  EXPECT_TRUE(World().Log().Contains(platform::LogLevel::Warning, "kept creating objects"));
  EXPECT_EQ(Scenes().Find("Phoenix"), nullptr);
  // The first Phoenix already ran a frame in the old scene, so the count restarts here to measure
  // just the frames after the load.
  Phoenix::framesRun = 0;
  World().Step(3);
  EXPECT_EQ(Phoenix::framesRun, 0) << "what was dropped is never called again";
}

TEST_F(SceneManagerTest, LoadRequestedFromAHookReplacesTheSceneAtTheEndOfThatFrame) {
  Load("Start");
  // Normal gets its first Frame in the next Step. The request made there waits until LateFrame has
  // run, so the journal shows one LateFrame and one Destroy from the same Step.
  Scenes().Find("Normal")->GetComponent<Probe>()->Once(Hook::Frame, [this](Probe&) { Scenes().LoadScene("Main"); });
  World().Step();
  EXPECT_EQ(Scenes().ActiveScene().Name(), "Main");
  EXPECT_EQ(journal.Count("Normal:LateFrame"), 1u) << "the old scene finishes its frame";
  EXPECT_EQ(journal.Count("Normal:Destroy"), 1u);
  EndWorld();
}

}  // namespace
}  // namespace coretest
