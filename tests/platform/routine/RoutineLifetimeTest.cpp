// How long routines live: they end with their host's destruction or its object's deactivation
// (not with the component switched off), never resume after, and free their frames; errors end
// only the routine they happen in; routines started by name get their values.
#include <stdexcept>

#include "tests/platform/routine/RoutineFixture.h"

namespace routinetest {
namespace {

// What ends a host's routines mid-wait. A destroyed host still answers until the end of the
// frame, so its routines run through that frame's routine pass; a deactivated one stops at once.
struct EndCase {
  const char* name;
  // Applied once, right after the routines were started and before the next frame begins.
  std::function<void(Probe&)> act;
  // False means that the action must leave the routines running.
  bool stops;
  int ticksAfter;  // frames the ticker still runs in
};

// Each case starts a ticker, an end-of-frame wait and a timed wait on a child object, applies its
// action, then runs ten frames and compares the recorded events. The child has a parent so that
// ends coming from above are covered too.
TEST_F(RoutineTest, WhatEndsAHostsRoutinesMidWait) {
  const EndCase cases[] = {
      {"object destroyed", [](Probe& p) { p.GetSceneObject().Destroy(); }, true, 1},
      {"component destroyed", [](Probe& p) { p.Destroy(); }, true, 1},
      {"parent destroyed", [](Probe& p) { p.GetTransform().Parent()->GetSceneObject().Destroy(); }, true, 1},
      {"object deactivated", [](Probe& p) { p.GetSceneObject().SetActive(false); }, true, 0},
      {"parent deactivated", [](Probe& p) { p.GetTransform().Parent()->GetSceneObject().SetActive(false); }, true, 0},
      {"deactivated and at once reactivated",
       [](Probe& p) {
         // Switching the object back on within the same frame must not revive the routines: they
         // ended at the deactivation, not at some later look at the object's state.
         p.GetSceneObject().SetActive(false);
         p.GetSceneObject().SetActive(true);
       },
       true, 0},
      {"component switched off", [](Probe& p) { p.SetEnabled(false); }, false, 10},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject* parent = SceneObject::Create("Parent");
    // Some actions destroy these objects, after which the plain pointers may not be used. The
    // references give null then, and the clean-up below relies on that.
    Ref<SceneObject> parentRef(parent);
    Probe* probe = SceneObject::Create("Child", &parent->GetTransform())->AddComponent<Probe>();
    Wire(*probe);
    Ref<Probe> probeRef(probe);
    events.clear();
    // A routine runs up to its first wait inside StartRoutine, so the first tick is recorded here,
    // before the action.
    probe->StartRoutine("Tick");
    probe->StartRoutine(RecordAfter(*probe, WaitForEndOfFrame{}, "end of frame"));
    probe->StartRoutine(RecordAfter(*probe, WaitForSeconds{0.1f}, "seconds"));
    c.act(*probe);
    world.Step(10);
    // The frame the routines were started in, found by going back over the ten steps just taken.
    long first = Time::FrameCount() - 10;
    if (c.stops) {
      std::vector<std::string> expected;
      // Counting from 0 includes the tick made at the start. With ticksAfter 1 and a start in
      // frame 20, the list is tick@20 and tick@21; with 0 it is tick@20 alone. The missing wait
      // labels show that neither wait was resumed.
      for (int i = 0; i <= c.ticksAfter; ++i) expected.push_back("tick@" + std::to_string(first + i));
      EXPECT_EQ(events, expected);
      EXPECT_EQ(liveFrames, 0);
      EXPECT_EQ(Scheduler().RunningCount(), 0u);
    } else {
      // 1 tick at the start, 10 in the frames after it and 2 finished waits make 13 events.
      EXPECT_EQ(events.size(), 1u + c.ticksAfter + 2u);  // the ticks, the end of frame, the seconds
    }
    // A surviving host is stopped and its parent destroyed, then one step carries the destruction
    // out. Without this the ticker of the last case would go on, and each case needs an empty
    // scheduler to begin with.
    if (Probe* alive = probeRef.Get()) alive->StopAllRoutines();
    if (SceneObject* alive = parentRef.Get()) alive->Destroy();
    world.Step();
    ASSERT_EQ(Scheduler().RunningCount(), 0u);
  }
}

TEST_F(RoutineTest, AWaitingFrameIsFreedOnTheFrameItsHostIsTornDown) {
  host->StartRoutine(RecordAfter(*host, WaitForEndOfFrame{}, "end of frame"));
  host->StartRoutine(RecordAfter(*host, WaitForSeconds{5}, "seconds"));
  host->GetSceneObject().Destroy();
  // Destroy takes effect later in the frame, so both frames are still alive right after the call.
  ASSERT_EQ(liveFrames, 2);
  world.Step();  // torn down in this frame; the end-of-frame pass frees its waiter
  EXPECT_EQ(liveFrames, 1);
  world.Step();  // the next routine pass frees the other
  EXPECT_EQ(liveFrames, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(RoutineTest, AReactivatedHostRunsNewRoutinesOnly) {
  RoutineHandle before = host->StartRoutine("Tick");
  host->GetSceneObject().SetActive(false);
  // A frame passes while the host is inactive, so the new routine starts in frame 1 and its
  // one-frame wait ends in frame 2. A ticker that had come back would have added a tick@2.
  world.Step();
  host->GetSceneObject().SetActive(true);
  RoutineHandle after = host->StartRoutine(RecordAfter(*host, NextFrame{}, "new"));
  world.Step();
  EXPECT_FALSE(before.IsRunning());
  EXPECT_EQ(events, (std::vector<std::string>{"tick@0", "new@2"}));
  EXPECT_FALSE(after.IsRunning());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
  host->GetSceneObject().SetActive(false);
  RoutineHandle refused = host->StartRoutine("Tick");
  // The caller gets an empty handle and no exception. The body has not run at all: Tick would have
  // recorded an event and raised the count before its first wait.
  EXPECT_TRUE(refused.Empty());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(liveFrames, 0);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "'Tick' not started: object 'Host' is inactive"));
}

// Written without the fixture so that the inner scope can end the world while the test goes on.
// The counter and the events stand outside it because the guards write to the counter as their
// frames are freed.
TEST(RoutineEngineEnd, TheEnginesEndFreesEveryWaitingFrame) {
  int live = 0;
  std::vector<std::string> events;
  {
    testsupport::World world;
    Probe* probe = SceneObject::Create("Host")->AddComponent<Probe>();
    probe->events = &events;
    probe->liveFrames = &live;
    probe->StartRoutine("Tick");
    probe->StartRoutine(RecordAfter(*probe, WaitForSeconds{60}, "late"));
    probe->StartRoutine(RecordAfter(*probe, WaitUntil{[] { return false; }}, "never"));
    world.Step(2);
    // One frame for each kind of wait: next frame, seconds and condition. None of them would have
    // finished by itself within these two steps.
    ASSERT_EQ(live, 3);
  }
  EXPECT_EQ(live, 0);
}

// ---- errors ------------------------------------------------------------------------------

Routine ThrowsAfterAFrame(Probe& p, const char* what) {
  // The guard is undone while the exception leaves the coroutine, so the count shows whether the
  // frame was cleaned up. The message is kept as a plain pointer across the wait, so it must
  // outlive the routine, as string literals do.
  FrameGuard guard(*p.liveFrames);
  co_await NextFrame{};
  throw std::runtime_error(what);
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyItsRoutine) {
  RoutineHandle ticker = host->StartRoutine("Tick");
  // Started through the scheduler to give the routine a name, which the log message is then
  // expected to carry.
  RoutineHandle failing = Scheduler().Start(*host, ThrowsAfterAFrame(*host, "door jammed"), "Open");
  world.Step(2);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(ticker.IsRunning());
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "door jammed"));
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "routine 'Open' on 'Host'"));
  // The exception falls in frame 1, and the ticker on the same host goes on through frame 2.
  EXPECT_EQ(events, (std::vector<std::string>{"tick@0", "tick@1", "tick@2"}));
  EXPECT_EQ(liveFrames, 1);
  EXPECT_TRUE(host->StartRoutine("Tick").IsRunning());
}

TEST_F(RoutineTest, AnExceptionBeforeTheFirstWaitEndsTheStartAtOnce) {
  // The probe is passed as a parameter, not captured. A coroutine copies its parameters into its
  // frame, but captures stay in the lambda object, which is a temporary and gone after this
  // statement.
  RoutineHandle failing = host->StartRoutine([](Probe& p) -> Routine {
    FrameGuard guard(*p.liveFrames);
    throw std::logic_error("bad set-up");
    // Not reached, but a function is a coroutine only if its body holds one of the co_ keywords.
    co_return;
  }(*host));
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_EQ(liveFrames, 0);
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "bad set-up"));
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineEndsTheChainAndIsLoggedOnce) {
  host->StartRoutine([](Probe& p) -> Routine {
    FrameGuard guard(*p.liveFrames);
    // The outer routine waits for the inner one, so the inner failure comes out of this co_await
    // and the line after it is skipped. One logged error for two frames means the failure is
    // reported for the chain, not at each level.
    co_await ThrowsAfterAFrame(p, "nested failure");
    p.Record("outer went on");
  }(*host));
  world.Step(3);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(liveFrames, 0);
  EXPECT_EQ(world.Log().Count(LogLevel::Error), 1u);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "nested failure"));
}

TEST_F(RoutineTest, AnExceptionInAWaitConditionIsLoggedAndEndsItsRoutine) {
  RoutineHandle ticker = host->StartRoutine("Tick");
  RoutineHandle failing = host->StartRoutine(
      RecordAfter(*host, WaitUntil{[]() -> bool { throw std::runtime_error("sensor broke"); }}, "never"));
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "sensor broke"));  // checked at once, in the routine
  EXPECT_FALSE(failing.IsRunning());
  // This condition holds out through frames 0 and 1 and throws in frame 2, when it is the
  // scheduler that asks, not the start. A failure there must end the one routine and leave the
  // ticker running.
  host->StartRoutine(RecordAfter(*host, WaitUntil{[]() -> bool {
    if (Time::FrameCount() >= 2) throw std::runtime_error("later break");
    return false;
  }},
                                 "never"));
  world.Step(3);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "later break"));
  EXPECT_TRUE(ticker.IsRunning());
  EXPECT_EQ(liveFrames, 1);
}

// ---- started by name ---------------------------------------------------------------------

TEST_F(RoutineTest, NamedRoutinesGetTheirValues) {
  // Scaled stores its value before its first wait, so it can be checked without stepping. Its own
  // event would come a frame later, which is why only the label is recorded below.
  host->StartRoutine("Scaled", 3);  // an int reaches a float parameter
  EXPECT_FLOAT_EQ(host->lastScaled, 3.0f);
  host->StartRoutine("Scaled", 0.25);
  EXPECT_FLOAT_EQ(host->lastScaled, 0.25f);
  host->StartRoutine("Label", "from text");
  EXPECT_EQ(events, (std::vector<std::string>{"from text@0"}));
}

// The four refusals are an unknown name, a value too many, a missing value and one of the wrong
// type. Numbers convert among themselves, as the int given to a float shows, but 7 is not turned
// into text for Label.
TEST_F(RoutineTest, NamedStartsThatCannotRunAreLoggedAndRefused) {
  struct Case {
    std::function<RoutineHandle(Probe&)> start;
    const char* logged;
  };
  const Case cases[] = {
      {[](Probe& p) { return p.StartRoutine("Missing"); },
       "routine 'Missing' on 'Host' not started: it is not registered"},
      {[](Probe& p) { return p.StartRoutine("Tick", 1); }, "'Tick' on 'Host' not started: it takes no value"},
      {[](Probe& p) { return p.StartRoutine("Scaled"); }, "'Scaled' on 'Host' not started: it needs a value"},
      {[](Probe& p) { return p.StartRoutine("Label", 7); },
       "'Label' on 'Host' not started: it was given a value of another type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    EXPECT_TRUE(c.start(*host).Empty());
    EXPECT_TRUE(world.Log().Contains(LogLevel::Error, c.logged));
  }
  // A refused start must leave nothing behind in the scheduler, not even a routine that would end
  // in the next frame.
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

}  // namespace
}  // namespace routinetest
