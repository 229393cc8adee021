// Worker tasks, the per-thread synchronisation context and the main-thread hand-back queue.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/SynchronizationContext.h"
#include "platform/tasks/Task.h"
#include "tests/support/World.h"

using namespace platform;

// Runs closures on worker tasks and checks them through their handles, then follows closures
// posted from a worker back to the main thread. Naming the main thread comes first, since
// IsMainThread is judged against it. Wait comes before the captured locals are read, so the worker
// has finished writing them. A poster only stores its closure; stepping the world runs what was
// stored before that frame's pump began.
TEST(Tasks, RunOffTheMainThreadAndReportDone) {
  Task::SetMainThread();
  std::atomic<bool> onWorker{false};
  TaskHandle h = Task::Run([&] {
    Task::Sleep(0.01);
    onWorker = !Task::IsMainThread();
  });
  h.Wait();
  EXPECT_TRUE(h.IsDone());
  EXPECT_TRUE(onWorker);
  EXPECT_TRUE(Task::IsMainThread());
}

TEST(Tasks, AThrowingTaskIsLoggedAndStillDone) {
  testsupport::World world;
  // The exception must not escape the worker thread: it ends up as an error entry in the log, and
  // Wait still returns.
  TaskHandle h = Task::Run([] { throw std::runtime_error("worker broke"); });
  h.Wait();
  EXPECT_TRUE(h.IsDone());
  EXPECT_TRUE(world.Log().Contains(LogLevel::Error, "worker broke"));
}

TEST(Tasks, TheCurrentContextIsPerThread) {
  SynchronizationContext mine;
  SynchronizationContext::SetSynchronizationContext(&mine);
  // Starts non-null, so the null check below passes only if the other thread really read its own
  // empty slot.
  SynchronizationContext* seenOnOther = &mine;
  std::thread([&] { seenOnOther = SynchronizationContext::Current(); }).join();
  EXPECT_EQ(SynchronizationContext::Current(), &mine);
  EXPECT_EQ(seenOnOther, nullptr);
  // The thread keeps a raw pointer to a local, so it is cleared before that local goes out of
  // scope.
  SynchronizationContext::SetSynchronizationContext(nullptr);
}

TEST(MainThreadQueue, WorkPostedFromAWorkerRunsOnALaterFrameInPostingOrder) {
  testsupport::World world;
  auto post = MainThreadQueue::CurrentPoster();
  std::vector<int> ran;
  Task::Run([post, &ran] {
    // Copies i because the loop is long over when the closures run.
    for (int i = 0; i < 5; ++i) post([i, &ran] { ran.push_back(i); });
  }).Wait();
  EXPECT_TRUE(ran.empty()) << "never inside the posting call";
  world.Step();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(MainThreadQueue, WorkPostedWhileThePumpRunsWaitsForTheNextFrame) {
  testsupport::World world;
  auto post = MainThreadQueue::CurrentPoster();
  std::vector<std::string> ran;
  post([&] {
    ran.push_back("first");
    post([&] { ran.push_back("second"); });
  });
  world.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
  world.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST(MainThreadQueue, APosterOutlivingItsEngineDropsItsWork) {
  MainThreadQueue::Poster post;
  {
    testsupport::World world;
    post = MainThreadQueue::CurrentPoster();
  }
  bool ran = false;
  post([&] { ran = true; });
  EXPECT_FALSE(ran);
}
