// Each kind of wait, through the real frame loop: when a routine starts running, when each wait
// resumes it, and in which order routines resume.
#include <atomic>
#include <functional>

#include "platform/tasks/Task.h"
#include "tests/platform/routine/RoutineFixture.h"

namespace routinetest {
namespace {

// Nothing but a Step moves a waiting routine on. The test records "started" itself after
// StartRoutine has returned, and the NextFrame wait, begun in frame 1, ends in frame 2. The
// routine then runs to its end, which frees its frame.
TEST_F(RoutineTest, StartRunsAtOnceUpToTheFirstWait) {
  world.Step();  // frame 1
  host->StartRoutine(RecordAfter(*host, NextFrame{}, "resumed"));
  Record("started");
  EXPECT_EQ(events, (std::vector<std::string>{"started@1"}));
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"started@1", "resumed@2"}));
  EXPECT_EQ(liveFrames, 0);
}

// Started between frames at frame 1; the frame in which each wait lets the routine go on.
struct WaitCase {
  const char* name;
  float timeScale;
  // A factory and not a finished Routine, because each case runs against a Probe that exists only
  // inside its own World.
  std::function<Routine(Probe&)> make;
  long resumeFrame;  // -1: not within 120 frames
};

TEST(RoutineWaits, EachWaitResumesInItsFrame) {
  // The worlds step 60 frames a second, so half a second is 30 frames: 1 + 30 = 31. At half speed
  // the same wait takes 60 frames: 1 + 60 = 61. Conditions are checked as soon as they are
  // awaited, so one that already holds goes on in frame 1 without a wait, whereas zero seconds
  // still costs a frame.
  const WaitCase cases[] = {
      {"next frame", 1, [](Probe& p) { return RecordAfter(p, NextFrame{}, "go"); }, 2},
      {"next frame when time stands still", 0, [](Probe& p) { return RecordAfter(p, NextFrame{}, "go"); }, 2},
      {"half a second", 1, [](Probe& p) { return RecordAfter(p, WaitForSeconds{0.5f}, "go"); }, 31},
      {"zero seconds still waits a frame", 1, [](Probe& p) { return RecordAfter(p, WaitForSeconds{0}, "go"); }, 2},
      {"half a second at half speed", 0.5f, [](Probe& p) { return RecordAfter(p, WaitForSeconds{0.5f}, "go"); }, 61},
      {"scaled seconds with time stopped", 0, [](Probe& p) { return RecordAfter(p, WaitForSeconds{0.1f}, "go"); }, -1},
      {"real seconds with time stopped", 0, [](Probe& p) { return RecordAfter(p, WaitForSecondsRealtime{0.5f}, "go"); },
       31},
      {"end of frame", 1, [](Probe& p) { return RecordAfter(p, WaitForEndOfFrame{}, "go"); }, 2},
      {"until a frame count", 1,
       [](Probe& p) { return RecordAfter(p, WaitUntil{[] { return Time::FrameCount() >= 5; }}, "go"); }, 5},
      {"while before a frame count", 1,
       [](Probe& p) { return RecordAfter(p, WaitWhile{[] { return Time::FrameCount() < 7; }}, "go"); }, 7},
      {"until, already true", 1, [](Probe& p) { return RecordAfter(p, WaitUntil{[] { return true; }}, "go"); }, 1},
      {"while, already false", 1, [](Probe& p) { return RecordAfter(p, WaitWhile{[] { return false; }}, "go"); }, 1},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the World so that they outlive it: in the case that never resumes, the
    // routine is still waiting when the World goes and its frame is freed.
    int live = 0;
    std::vector<std::string> seen;
    testsupport::World fresh;
    Probe* probe = SceneObject::Create("Case")->AddComponent<Probe>();
    probe->events = &seen;
    probe->liveFrames = &live;
    // Every case begins in frame 1, and the time scale is set afterwards, so it affects just the
    // frames the routine waits through.
    fresh.Step();
    Time::SetTimeScale(c.timeScale);
    probe->StartRoutine(c.make(*probe));
    // The list is tested before each step, so a routine that went on at once is seen with no frame
    // stepped. The limit of 120 leaves room for the slowest case, frame 61, and ends the one that
    // never resumes.
    for (int i = 0; i < 120 && seen.empty(); ++i) fresh.Step();
    if (c.resumeFrame < 0)
      EXPECT_TRUE(seen.empty());
    else
      EXPECT_EQ(seen, (std::vector<std::string>{"go@" + std::to_string(c.resumeFrame)}));
  }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterRenderingOfTheSameFrame) {
  world.GetEngine().AddStage(FrameStage::Render, 0, [&] { Record("render"); });
  // Starting the routine from a stage puts the beginning of its wait inside frame 2, so the wait
  // can end in that same frame. Started between frames, as in the table above, it would end in the
  // following one.
  world.GetEngine().AddStage(FrameStage::LateFrame, 0, [&] {
    if (Time::FrameCount() == 2) host->StartRoutine(RecordAfter(*host, WaitForEndOfFrame{}, "end"));
  });
  world.Step(3);
  EXPECT_EQ(events, (std::vector<std::string>{"render@1", "render@2", "end@2", "render@3"}));
}

TEST_F(RoutineTest, RoutinesResumeInTheOrderTheyBeganWaiting) {
  world.Step();
  // All three are due in frame 4; the ticker began its last wait in frame 3, the others in frame 1.
  host->StartRoutine(RecordAfter(*host, WaitForSeconds{0.05f}, "seconds"));
  // Three waits of one frame from frame 1 also end in frame 4. Each new wait puts the routine
  // behind those already waiting, so although it was started second it resumes last, after
  // "until".
  host->StartRoutine([](Probe& p) -> Routine {
    co_await NextFrame{};
    co_await NextFrame{};
    co_await NextFrame{};
    p.Record("frames");
  }(*host));
  host->StartRoutine(RecordAfter(*host, WaitUntil{[] { return Time::FrameCount() >= 4; }}, "until"));
  world.Step(3);
  EXPECT_EQ(events, (std::vector<std::string>{"seconds@4", "until@4", "frames@4"}));
}

// The label is taken by value so that it lives in the coroutine's own frame and can still be read
// after the wait.
Routine Nested(Probe& p, std::string label) {
  FrameGuard guard(*p.liveFrames);
  p.Record(label + " begins");
  co_await NextFrame{};
  p.Record(label + " ends");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItNestedAndGoesOnWhenItEnds) {
  world.Step();
  host->StartRoutine([](Probe& p) -> Routine {
    p.Record("outer begins");
    co_await Nested(p, "inner");
    p.Record("outer goes on");
    co_await Nested(p, "second inner");
    p.Record("outer ends");
  }(*host));
  EXPECT_EQ(events, (std::vector<std::string>{"outer begins@1", "inner begins@1"}));
  world.Step(2);
  // When the first inner routine ends in frame 2, the outer one goes on and begins the second in
  // that same frame. Only the two NextFrame waits cost frames, so everything is over in frame 3.
  EXPECT_EQ(events, (std::vector<std::string>{"outer begins@1", "inner begins@1", "inner ends@2", "outer goes on@2",
                                              "second inner begins@2", "second inner ends@3", "outer ends@3"}));
  EXPECT_EQ(liveFrames, 0);
  EXPECT_EQ(Scheduler().RunningCount(), 0u);
}

TEST_F(RoutineTest, AwaitingAStartedRoutineWaitsUntilItEnds) {
  world.Step();
  Probe* other = AddHost("Other");
  // The worker belongs to another host, yet its handle can be awaited. Its wait of 0.05 seconds is
  // 3 frames, 1 + 3 = 4, and the waiter goes on in the frame the worker ends.
  RoutineHandle worker = other->StartRoutine(RecordAfter(*other, WaitForSeconds{0.05f}, "worker done"));
  host->StartRoutine(RecordAfter(*host, worker, "waiter goes on"));
  world.Step(3);
  EXPECT_EQ(events, (std::vector<std::string>{"worker done@4", "waiter goes on@4"}));

  // A routine that already ended, or an empty handle, holds nothing up.
  host->StartRoutine(RecordAfter(*host, worker, "ended"));
  host->StartRoutine(RecordAfter(*host, RoutineHandle{}, "empty"));
  // There is no Step after the last two starts, so both routines must have run to their end inside
  // StartRoutine.
  EXPECT_EQ(events, (std::vector<std::string>{"worker done@4", "waiter goes on@4", "ended@4", "empty@4"}));
}

TEST_F(RoutineTest, ARoutineWaitingForItselfIsToldAndGoesOn) {
  world.Step();
  RoutineHandle self;
  self = host->StartRoutine([](Probe& p, const RoutineHandle* me) -> Routine {
    // This wait gives StartRoutine time to return and fill in the handle. Read any earlier, the
    // handle would be empty, and awaiting an empty handle holds nothing up, so the case under test
    // would not arise.
    co_await NextFrame{};
    co_await *me;
    p.Record("goes on");
  }(*host, &self));
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"goes on@2"}));
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "cannot wait for itself"));
}

TEST_F(RoutineTest, AwaitingASceneLoadResumesOnceTheSceneIsActive) {
  world.Scenes().RegisterScene("Next", [](Scene&) { SceneObject::Create("InNext"); });
  // The waiting routine belongs to this host, so the host has to outlive the change of scene for
  // the routine to resume.
  world.Scenes().MakePersistent(&host->GetSceneObject());
  world.Step();
  auto load = world.Scenes().LoadSceneAsync("Next");
  host->StartRoutine([](Probe& p, std::shared_ptr<SceneLoadOperation> op) -> Routine {
    co_await op;
    p.Record(Engine::Current().Scenes().Find("InNext") ? "loaded" : "loaded without the scene");
  }(*host, load));
  ASSERT_TRUE(world.StepUntil([&] { return !events.empty(); }, 60));
  EXPECT_TRUE(load->IsDone());
  // How many frames the load takes is left open, so the frame number is cut off. Keeping the "@"
  // still rules out "loaded without the scene".
  EXPECT_EQ(events.front().substr(0, 7), "loaded@");
}

TEST_F(RoutineTest, AwaitingAWorkerTaskResumesOnTheMainThreadWhenItIsDone) {
  // Atomic because the worker thread polls it while the main thread sets it.
  std::atomic<bool> release{false};
  TaskHandle task = Task::Run([&] {
    while (!release) Task::Sleep(0.001);
  });
  host->StartRoutine([](Probe& p, TaskHandle running) -> Routine {
    co_await running;
    p.Record(Task::IsMainThread() ? "task done" : "task done off the main thread");
  }(*host, task));
  // The task cannot finish yet: these frames must run without blocking on it and without resuming
  // the routine.
  world.Step(3);
  EXPECT_TRUE(events.empty());
  release = true;
  // Waiting here makes sure the task is done before the next Step, which pins the resumption to
  // frame 4 instead of leaving it to thread timing.
  task.Wait();
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"task done@4"}));
}

}  // namespace
}  // namespace routinetest
