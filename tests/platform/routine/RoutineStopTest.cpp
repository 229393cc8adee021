// Stopping routines: by handle, by name, all of a host (whoever started them), from inside
// another routine, from inside the routine itself and from inside its wait condition.
#include "tests/platform/routine/RoutineFixture.h"

namespace routinetest {
namespace {

// Each event is recorded with its frame number, and liveFrames counts the coroutine frames still
// allocated. The count is checked before the next Step, so the frame must be freed inside
// StopRoutine itself and not on a later pass. Tick records once on starting and once in each
// stepped frame, which gives tick@0 to tick@2; the last two steps must add nothing.
TEST_F(RoutineTest, StopByHandleEndsTheRoutineAndFreesItsFrame) {
  RoutineHandle ticker = host->StartRoutine("Tick");
  world.Step(2);
  ASSERT_TRUE(ticker.IsRunning());
  host->StopRoutine(ticker);
  EXPECT_FALSE(ticker.IsRunning());
  EXPECT_EQ(liveFrames, 0);
  world.Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"tick@0", "tick@1", "tick@2"}));
  // The stale handle, and one that never named a routine, are safe to use.
  ticker.Stop();
  host->StopRoutine(ticker);
  RoutineHandle{}.Stop();
  EXPECT_TRUE(RoutineHandle{}.Empty());
  EXPECT_FALSE(RoutineHandle{}.IsRunning());
}

// Starting the second routine straight after the first stop gives the scheduler the chance to
// reuse the freed place. A handle therefore has to identify more than a place: the old one must
// compare unequal and its Stop must not reach the newcomer.
TEST_F(RoutineTest, AStaleHandleDoesNotStopTheRoutineThatReusedItsPlace) {
  RoutineHandle first = host->StartRoutine("Tick");
  first.Stop();
  RoutineHandle second = host->StartRoutine("Tick");
  first.Stop();
  EXPECT_TRUE(second.IsRunning());
  EXPECT_NE(first, second);
}

TEST_F(RoutineTest, StopRoutineOnAnotherHostLeavesTheRoutineAlone) {
  Probe* other = AddHost("Other");
  RoutineHandle ticker = other->StartRoutine("Tick");
  // The handle is valid, but its routine belongs to another host, so StopRoutine has to check the
  // owner and do nothing.
  host->StopRoutine(ticker);
  EXPECT_TRUE(ticker.IsRunning());
}

TEST_F(RoutineTest, StopByNameEndsOnlyTheRoutinesStartedUnderThatName) {
  host->StartRoutine("Label", std::string("a"));
  host->StartRoutine("Label", std::string("b"));
  RoutineHandle ticker = host->StartRoutine("Tick");
  RoutineHandle unnamed = host->StartRoutine(RecordAfter(*host, WaitForSeconds{5}, "unnamed"));
  Probe* other = AddHost("Other");
  RoutineHandle otherLabel = other->StartRoutine("Label", std::string("c"));
  // Two "Label" routines, the ticker and the unnamed one on this host, plus one "Label" on the
  // other host: 5 frames.
  ASSERT_EQ(liveFrames, 5);

  // Matching covers every routine of that name on this host, not just the latest, so 5 - 2 = 3
  // frames stay. A routine started from a Routine object has no name to match.
  host->StopRoutine("Label");
  EXPECT_EQ(liveFrames, 3);
  EXPECT_TRUE(ticker.IsRunning());
  EXPECT_TRUE(unnamed.IsRunning());
  EXPECT_TRUE(otherLabel.IsRunning());
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOnTheHostWhoeverStartedIt) {
  host->StartRoutine("Tick");
  // Started from outside, the way a shared runner object is used by code that is no component.
  RoutineHandle fromOutside = Scheduler().Start(*host, RecordAfter(*host, WaitForSeconds{1}, "outside"));
  Probe* other = AddHost("Other");
  RoutineHandle elsewhere = other->StartRoutine(RecordAfter(*other, NextFrame{}, "elsewhere"));

  host->StopAllRoutines();
  EXPECT_FALSE(fromOutside.IsRunning());
  EXPECT_TRUE(elsewhere.IsRunning());
  // 1.1 seconds goes past the one-second wait of "outside", so that routine would have recorded by
  // now had it survived.
  world.StepSeconds(1.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"tick@0", "elsewhere@1"}));
  EXPECT_EQ(liveFrames, 0);
}

TEST_F(RoutineTest, ARoutineCanStopAnotherWhileItWaits) {
  RoutineHandle victim = host->StartRoutine(RecordAfter(*host, WaitForSeconds{0.05f}, "victim"));
  // The lambda captures nothing and takes what it needs as parameters. Parameters are copied into
  // the coroutine frame, while captures would stay in the closure, a temporary that is gone before
  // the routine resumes.
  host->StartRoutine([](Probe& p, RoutineHandle target) -> Routine {
    co_await NextFrame{};
    p.StopRoutine(target);
    p.Record("stopped it");
  }(*host, victim));
  // The victim's 0.05 seconds would end in frame 3 at 60 frames a second; the stop comes in frame
  // 1, and five steps go well past both.
  world.Step(5);
  EXPECT_EQ(events, (std::vector<std::string>{"stopped it@1"}));
  EXPECT_EQ(liveFrames, 0);
}

TEST_F(RoutineTest, ARoutineStoppingItselfRunsOnToItsNextWaitAndEndsThere) {
  RoutineHandle self = host->StartRoutine([](Probe& p) -> Routine {
    FrameGuard guard(*p.liveFrames);
    co_await NextFrame{};
    // This routine is executing, so its frame cannot be destroyed here without pulling the locals
    // from under the running code. The stop takes effect at the next co_await, which is why "after
    // stop" is still recorded.
    p.StopAllRoutines();
    p.Record("after stop");
    co_await NextFrame{};
    p.Record("resumed after stop");
  }(*host));
  world.Step();
  EXPECT_FALSE(self.IsRunning());
  EXPECT_EQ(liveFrames, 0);
  world.Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"after stop@1"}));
}

// With waitFirst the stop comes from a resumed routine; without it, the stop happens during the
// very call that starts the routine. In both cases "nested resumed" must never be recorded.
Routine StopsEverythingOnItsHost(Probe& p, bool waitFirst) {
  FrameGuard guard(*p.liveFrames);
  if (waitFirst) co_await NextFrame{};
  p.StopAllRoutines();
  co_await NextFrame{};
  p.Record("nested resumed");
}

TEST_F(RoutineTest, ANestedRoutineStoppingItsHostEndsTheWholeChain) {
  host->StartRoutine([](Probe& p) -> Routine {
    FrameGuard guard(*p.liveFrames);
    co_await StopsEverythingOnItsHost(p, true);
    p.Record("outer resumed");
  }(*host));
  // Starting the outer routine runs straight into the nested one, up to its first wait, so both
  // guards are alive already.
  EXPECT_EQ(liveFrames, 2);
  world.Step(3);
  // A nested routine that ends normally lets the outer one go on; one that ends by a stop must
  // not, so "outer resumed" stays out.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(liveFrames, 0);
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, AWaitConditionMayStopItsOwnRoutine) {
  // Declared before the start because the condition captures it by reference. The condition is
  // first checked while StartRoutine is still running, when the handle is empty and Stop does
  // nothing. The check in frame 1 stops the routine for real and returns false; were the stop
  // ignored, "condition met" would appear in frame 2.
  RoutineHandle handle;
  handle = host->StartRoutine(RecordAfter(*host, WaitUntil{[&] {
    handle.Stop();
    return Time::FrameCount() >= 2;
  }},
                                          "condition met"));
  world.Step(3);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(liveFrames, 0);
}

TEST_F(RoutineTest, AStartedRoutineMayStopTheRoutineThatStartedIt) {
  host->StartRoutine([](Probe& p) -> Routine {
    FrameGuard guard(*p.liveFrames);
    co_await NextFrame{};
    // The inner routine runs at once and stops everything on the host, the starter included,
    // while the starter is still on the stack below it.
    p.StartRoutine(StopsEverythingOnItsHost(p, false));
    p.Record("starter runs on to its wait");
    co_await NextFrame{};
    p.Record("starter resumed");
  }(*host));
  world.Step(4);
  // Neither "starter resumed" nor "nested resumed" appears: both routines end at the first wait
  // they reach after the stop.
  EXPECT_EQ(events, (std::vector<std::string>{"starter runs on to its wait@1"}));
  EXPECT_EQ(liveFrames, 0);
}

// Uses no fixture because it needs two engines one after the other. The counter and the event list
// are declared outside the inner block, since the waiting frame still touches the counter when the
// first World is destroyed.
TEST(RoutineHandles, AHandleOutlivingItsEngineReadsAsEnded) {
  int live = 0;
  std::vector<std::string> events;
  RoutineHandle kept;
  {
    testsupport::World first;
    Probe* probe = SceneObject::Create("Host")->AddComponent<Probe>();
    probe->liveFrames = &live;
    probe->events = &events;
    kept = probe->StartRoutine("Tick");
  }
  EXPECT_EQ(live, 0);  // the engine's end freed the waiting frame
  testsupport::World second;
  Probe* probe = SceneObject::Create("Host")->AddComponent<Probe>();
  probe->liveFrames = &live;
  probe->events = &events;
  // This routine may get the same place in the new engine that the old handle had in the first
  // one, yet the old handle must neither see it as running nor stop it.
  RoutineHandle fresh = probe->StartRoutine("Tick");
  EXPECT_FALSE(kept.IsRunning());
  kept.Stop();
  EXPECT_TRUE(fresh.IsRunning());
}

}  // namespace
}  // namespace routinetest
