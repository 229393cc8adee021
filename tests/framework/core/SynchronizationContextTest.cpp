// The main-thread context and the framework pump: main-thread posts run at once, posts from
// workers run in posting order at the next frame's pump, an exception defers the rest a frame.
#include "framework/core/OneThreadSynchronizationContext.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/MpscQueue.h"
#include "framework/core/qlFWBase.h"
#include "platform/tasks/Task.h"
#include "tests/support/World.h"

namespace {

using platform::SynchronizationContext;
using platform::Task;
using qlFW::OneThreadSynchronizationContext;

// `world` is a member and so exists before the constructor body runs, which gives `qlFWBase::Init`
// a live world to start in. The destructor clears the current context so that it does not carry
// over into another test.
class MainThreadContext : public ::testing::Test {
 protected:
  MainThreadContext() {
    OneThreadSynchronizationContext::Instance().RunPending();  // nothing left from earlier tests
    qlFW::qlFWBase::Instance().Init();
  }
  ~MainThreadContext() override { SynchronizationContext::SetSynchronizationContext(nullptr); }

  // Posts from a worker thread and waits until the worker is done posting.
  void PostFromWorker(std::vector<std::function<void()>> works) {
    // The task owns a copy of the list and wraps each entry to fit the callback signature with its
    // unused state pointer. `Wait` returns only when all posts are made, so a test can step the
    // frame without racing the worker. It waits for the posting, not for the posted work, which
    // needs the main thread to run.
    Task::Run([works] {
      for (auto& w : works) OneThreadSynchronizationContext::Instance().Post([w](void*) { w(); }, nullptr);
    }).Wait();
  }

  testsupport::World world;
  std::vector<std::string> ran;
};

TEST_F(MainThreadContext, InitInstallsTheContextOnTheMainThread) {
  EXPECT_EQ(SynchronizationContext::Current(), &OneThreadSynchronizationContext::Instance());
}

TEST_F(MainThreadContext, APostFromTheMainThreadRunsBeforePostReturns) {
  std::string state = "here";
  // The state pointer refers to a local string. That works here because the callback has finished
  // by the time `Post` returns.
  SynchronizationContext::Current()->Post([&](void* s) { ran.push_back(*static_cast<std::string*>(s)); }, &state);
  EXPECT_EQ(ran, std::vector<std::string>{"here"});
}

TEST_F(MainThreadContext, PostsFromAWorkerRunAtTheNextPumpInPostingOrder) {
  PostFromWorker({[&] { ran.push_back("1"); }, [&] { ran.push_back("2"); }, [&] { ran.push_back("3"); }});
  // Still empty although the worker is done: the work ran neither on the worker nor while it was
  // being posted.
  EXPECT_TRUE(ran.empty());
  world.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(MainThreadContext, WorkQueuedWhileThePumpRunsIsRunByTheSamePump) {
  PostFromWorker({[&] {
    ran.push_back("first");
    // The worker's post lands while this pump is still running.
    PostFromWorker({[&] { ran.push_back("posted meanwhile"); }});
  }});
  // One step only. A pump that took just the entries present at its start would leave the second
  // text for another frame.
  world.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "posted meanwhile"}));
}

TEST_F(MainThreadContext, AThrowingActionLeavesThePumpAndTheRestWaitForTheNextFrame) {
  PostFromWorker({[&] { ran.push_back("before"); }, [] { throw std::runtime_error("broken work"); },
                  [&] { ran.push_back("after"); }});
  // The exception does not come out of `Step`; it ends this pump and shows up in the log.
  world.Step();
  EXPECT_EQ(ran, std::vector<std::string>{"before"});
  EXPECT_TRUE(world.Log().Contains("broken work"));
  world.Step();
  // The broken entry is already off the queue, so the next pump goes straight on to "after"
  // instead of failing on it again.
  EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
}

TEST(MpscQueue, ManyProducersLoseNothingAndKeepEachProducersOrder) {
  constexpr int kProducers = 4, kPerProducer = 20000;
  // Each item carries its producer's index and a running number, which lets the reader check the
  // order per producer; order between producers is left open.
  qlFW::MpscQueue<std::pair<int, int>> queue;
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p)
    producers.emplace_back([&queue, p] {
      for (int i = 0; i < kPerProducer; ++i) queue.Push({p, i});
    });
  std::vector<int> nextOf(kProducers, 0);
  int received = 0;
  bool ordered = true;
  // The only consumer is this thread, and it reads while the producers are still pushing. The loop
  // ends after 4 * 20000 = 80000 items, so getting past it shows that none was lost.
  while (received < kProducers * kPerProducer) {
    if (auto item = queue.TryPop()) {
      ordered = ordered && item->second == nextOf[item->first];
      nextOf[item->first] = item->second + 1;
      ++received;
    }
  }
  // With every producer joined nothing more can be pushed, so an empty queue below also rules out
  // duplicates.
  for (auto& t : producers) t.join();
  EXPECT_TRUE(ordered);
  EXPECT_FALSE(queue.TryPop());
}

}  // namespace
