// The frame loop itself: the order of the stages, physics steps at 0.02 s under the time scale,
// the clocks, and the engine services.
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "tests/platform/core/ProbeWorld.h"

namespace coretest {
namespace {

using platform::Engine;
using platform::FrameStage;
using platform::Time;
using ::testing::ElementsAre;

using FrameLoopTest = ProbeWorld;

// A probe's hook runs before the order 0 callback of the same stage, as in "P:Frame" before
// "Routines", which is why the probe is needed beside the plain callbacks.
TEST_F(FrameLoopTest, OneFrameRunsTheStagesInThePlannedOrder) {
  Engine& engine = World().GetEngine();
  auto note = [&](const char* line) { return [this, line] { journal.Write(line); }; };
  // Registered out of order on purpose: the order number decides.
  engine.AddStage(FrameStage::EndOfFrame, 0, note("EndOfFrame"));
  engine.AddStage(FrameStage::Render, Engine::kImmediateGuiOrder, note("Render:after-gui"));
  // Added after the kImmediateGuiOrder callback but expected before it; the component's
  // ImmediateGui hook falls between the two.
  engine.AddStage(FrameStage::Render, 0, note("Render:before-gui"));
  engine.AddStage(FrameStage::LateFrame, 0, note("LateFrame"));
  engine.AddStage(FrameStage::Tweens, 0, note("Tweens"));
  engine.AddStage(FrameStage::Routines, 0, note("Routines"));
  engine.AddStage(FrameStage::UIEvents, 0, note("UIEvents"));
  engine.AddStage(FrameStage::PhysicsStep, 0, note("PhysicsStep"));
  engine.AddStage(FrameStage::Input, 5, note("Input:5"));
  engine.AddStage(FrameStage::Input, -5, note("Input:-5"));
  MakeProbed("P");
  // This frame also uses up the probe's FirstFrame, so the journal cleared below holds just what
  // recurs. Two frames make 0.033 s, enough for one 0.02 s step, so the next frame shows
  // PhysicsStep as well.
  World().Step();  // no physics step in the first 1/60 s
  journal.Clear();
  World().Step();
  EXPECT_THAT(journal.lines, ElementsAre("Input:-5", "Input:5", "P:PhysicsStep", "PhysicsStep", "UIEvents", "P:Frame",
                                         "Routines", "Tweens", "P:LateFrame", "LateFrame", "Render:before-gui",
                                         "P:ImmediateGui", "Render:after-gui", "EndOfFrame"));
}

TEST_F(FrameLoopTest, StageAddedWhileAStageRunsJoinsFromTheNextFrame) {
  Engine& engine = World().GetEngine();
  int added = 0;
  engine.AddStage(FrameStage::Routines, 0, [&] {
    // The counter lets only the first run register. Without it the second frame would add another
    // callback and the count after three frames would be 3, not 2.
    if (added++ == 0) engine.AddStage(FrameStage::Routines, 1, [this] { journal.Write("late joiner"); });
  });
  World().Step();
  EXPECT_EQ(journal.Count("late joiner"), 0u);
  World().Step(2);
  EXPECT_EQ(journal.Count("late joiner"), 2u);
}

struct StepCase {
  float timeScale;
  // Sixty frames are one real second, so this is timeScale / 0.02: 0.5 gives 25 steps and 2 gives
  // 100.
  size_t stepsIn60Frames;
};

class PhysicsStepTest : public ProbeWorld, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PhysicsStepTest, StepsEvery20MillisecondsOfScaledTime) {
  Probe& probe = MakeProbed("P");
  float stepDelta = -1;
  // Inside the hook DeltaTime reads the length of the step, not of the frame. The -1 set above
  // would remain if no step ran.
  probe.When(Hook::PhysicsStep, [&](Probe&) { stepDelta = Time::DeltaTime(); });
  // Starting the probe at scale 0 keeps this extra frame off the physics clock, so the 60 frames
  // that follow hold exactly one second. It still counts as a frame, hence 61 below.
  Time::SetTimeScale(0);
  World().Step();  // the probe starts; no time passes
  Time::SetTimeScale(GetParam().timeScale);
  World().Step(60);
  EXPECT_EQ(journal.Count("P:PhysicsStep"), GetParam().stepsIn60Frames);
  if (GetParam().stepsIn60Frames > 0) {
    EXPECT_FLOAT_EQ(stepDelta, 0.02f) << "a step is 0.02 s of game time";
  }
  EXPECT_EQ(journal.Count("P:Frame"), 61u) << "frames go on whatever the scale";
}

INSTANTIATE_TEST_SUITE_P(TimeScales, PhysicsStepTest,
                         ::testing::Values(StepCase{1, 50}, StepCase{0, 0}, StepCase{0.5f, 25}, StepCase{2, 100}));

TEST_F(FrameLoopTest, TimeScaleZeroStopsPhysicsStepsUntilItIsRaised) {
  MakeProbed("P");
  World().Step(60);
  EXPECT_EQ(journal.Count("P:PhysicsStep"), 50u);
  // The second spent at scale 0 must leave no backlog: raising the scale brings 50 more steps, not
  // 100.
  Time::SetTimeScale(0);
  World().Step(60);
  EXPECT_EQ(journal.Count("P:PhysicsStep"), 50u);
  Time::SetTimeScale(1);
  World().Step(60);
  EXPECT_EQ(journal.Count("P:PhysicsStep"), 100u);
}

TEST_F(FrameLoopTest, ClocksFollowTheScaleAndTheCap) {
  World().Step(60);
  EXPECT_EQ(Time::FrameCount(), 60);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 60);
  EXPECT_NEAR(Time::TimeSinceStart(), 1.0f, 1e-4f);

  Time::SetTimeScale(0.5f);
  World().Step(60);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 60);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60);
  // One second at full scale plus one at half makes 1.5, while the unscaled clock has reached 2.
  EXPECT_NEAR(Time::TimeSinceStart(), 1.5f, 1e-4f);
  EXPECT_NEAR(Time::UnscaledTime(), 2.0f, 1e-4f);

  Time::SetTimeScale(1);
  // The real clock goes from 2 to 7 seconds. The scale is back at 1, so DeltaTime can be compared
  // with the cap directly.
  World().GetEngine().Step(5.0f);  // a long stall: frame time is capped, real time is not
  EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::MaximumDeltaTime());
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 7.0f, 1e-3f);

  // A negative scale is held at 0, so game time can't run backwards.
  Time::SetTimeScale(-3);
  EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(FrameLoopTest, BrokenFrameTimeCountsAsNoTimeAndPhysicsCarriesOn) {
  MakeProbed("P");
  // Any sum with NaN stays NaN, so one bad frame let into the clock would spoil every later one.
  // The full 50 steps at the end show that neither call left a trace.
  World().GetEngine().Step(std::numeric_limits<float>::quiet_NaN());
  World().GetEngine().Step(-1.0f);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_EQ(Time::TimeSinceStart(), 0.0f);
  World().Step(60);
  EXPECT_EQ(journal.Count("P:PhysicsStep"), 50u);
}

// A service that notes when it goes, to show it outlives the scenes.
class NotingService : public platform::EngineService {
 public:
  // Holds the journal by reference and the name by pointer, so both must outlive the engine that
  // owns the service.
  NotingService(Engine&, Journal& journal, const char* name) : journal_(journal), name_(name) {}
  ~NotingService() override { journal_.Write(std::string(name_) + " gone"); }

 private:
  Journal& journal_;
  const char* name_;
};

struct FirstService : NotingService {
  explicit FirstService(Engine& e) : NotingService(e, *journal, "first") {}
  // Service<T>() passes the engine alone to the constructor, so the journal comes in through this
  // static. It must be set before either service is first asked for, because both constructors
  // dereference it.
  static inline Journal* journal = nullptr;
};
struct SecondService : NotingService {
  explicit SecondService(Engine& e) : NotingService(e, *FirstService::journal, "second") {}
};

TEST_F(FrameLoopTest, ServicesAreMadeOnceAndDieAfterTheScenesInReverseOrder) {
  FirstService::journal = &journal;
  Engine& engine = World().GetEngine();
  // FindService looks without creating; Service creates on the first call and hands back the same
  // instance afterwards.
  EXPECT_EQ(engine.FindService<FirstService>(), nullptr);
  FirstService& first = engine.Service<FirstService>();
  EXPECT_EQ(&engine.Service<FirstService>(), &first);
  EXPECT_EQ(engine.FindService<FirstService>(), &first);
  engine.Service<SecondService>();
  MakeProbed("P");
  journal.Clear();
  // Ending the world inside the test lets the journal be read after the services are gone. "first"
  // was made first, so it goes last.
  EndWorld();
  EXPECT_THAT(journal.lines, ElementsAre("P:Disable", "P:Destroy", "second gone", "first gone"));
}

}  // namespace
}  // namespace coretest
