// The shared routine runner: routines outlive their caller, start and stop by name, stop all.
#include "framework/core/RoutineRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/World.h"

namespace {

using platform::NextFrame;
using platform::Routine;
using qlFW::RoutineRunner;

// Two small coroutines give the tests something to observe: an endless one that counts once at its
// start and once after each frame wait, and one that records a string and ends. The tests start
// them on the shared runner, directly or by registered name, and step a World to move them on. A
// start runs at once up to the first wait, so a counter already stands at 1 before any step.
Routine CountFrames(int* counter) {
  for (;;) {
    ++*counter;
    co_await NextFrame{};
  }
}

// The text is taken by value so that the coroutine keeps its own copy, while the list is only
// pointed to and must outlive the run.
Routine Say(std::vector<std::string>* said, std::string what) {
  said->push_back(what);
  co_return;
}

TEST(RoutineRunner, ARoutineStartedForAComponentOutlivesItAndTheSceneItWasIn) {
  testsupport::World world;
  world.Scenes().RegisterScene("Next", [](platform::Scene&) {});
  int frames = 0;
  platform::SceneObject* caller = platform::SceneObject::Create("Caller");
  // The runner is never given the caller, so neither destroying that object nor changing the scene
  // ends the routine.
  platform::RoutineHandle handle = RoutineRunner::Instance().DoRoutine(CountFrames(&frames));
  caller->Destroy();
  world.Scenes().LoadScene("Next");
  world.Step(3);
  EXPECT_EQ(frames, 4);  // the start ran to the first wait, then one step per frame
  EXPECT_TRUE(handle.IsRunning());

  RoutineRunner::Instance().Stop(handle);
  world.Step(2);
  EXPECT_EQ(frames, 4);
}

TEST(RoutineRunner, NamedRoutinesStartWithOrWithoutAValueAndStopByName) {
  testsupport::World world;
  RoutineRunner& runner = RoutineRunner::Instance();
  int frames = 0;
  std::vector<std::string> said;
  // What is registered is a factory, so each start by name makes a new routine.
  runner.RegisterRoutine("CountFrames", [&frames] { return CountFrames(&frames); });
  runner.RegisterRoutine<std::string>("Say", [&said](std::string what) { return Say(&said, std::move(what)); });

  // A plain literal also matches the std::string registration, just as the explicit string below
  // does.
  runner.DoRoutine("Say", "hello");
  runner.DoRoutine("Say", std::string("again"));
  EXPECT_EQ(said, (std::vector<std::string>{"hello", "again"}));

  runner.DoRoutine("CountFrames");
  runner.DoRoutine("CountFrames");
  world.Step();
  // Two routines run under the one name, each counting once at its start and once in the step,
  // which makes 4.
  EXPECT_EQ(frames, 4);
  // One stop by name ends both routines, or the count would grow in the next two steps.
  runner.Stop("CountFrames");
  world.Step(2);
  EXPECT_EQ(frames, 4);
}

TEST(RoutineRunner, AnUnknownNameOrAWrongValueIsLoggedAndStartsNothing) {
  testsupport::World world;
  RoutineRunner& runner = RoutineRunner::Instance();
  std::vector<std::string> said;
  runner.RegisterRoutine<std::string>("Say", [&said](std::string what) { return Say(&said, std::move(what)); });

  EXPECT_TRUE(runner.DoRoutine("Missing").Empty());
  EXPECT_TRUE(runner.DoRoutine("Say").Empty());
  EXPECT_TRUE(runner.DoRoutine("Say", 3).Empty());
  // Say records as soon as it starts, so an empty list shows that no refused call ran its body.
  EXPECT_TRUE(said.empty());
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "'Missing' on the routine runner not started"));
  EXPECT_TRUE(
      world.Log().Contains(platform::LogLevel::Error, "'Say' on the routine runner not started: it needs a value"));
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "value of another type"));
}

TEST(RoutineRunner, StopAllEndsEveryRoutineOnTheRunner) {
  testsupport::World world;
  int a = 0, b = 0;
  RoutineRunner::Instance().DoRoutine(CountFrames(&a));
  RoutineRunner::Instance().DoRoutine(CountFrames(&b));
  RoutineRunner::Instance().StopAll();
  world.Step(2);
  // Each routine counted once at its start, and neither got a frame after that.
  EXPECT_EQ(a + b, 2);
}

}  // namespace
