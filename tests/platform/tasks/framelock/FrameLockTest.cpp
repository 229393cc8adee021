// Worker tasks locked to frames. The lock is set once for the whole process, so these tests have a
// suite of their own; ctest runs each of them in its own process.
#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "platform/core/Log.h"
#include "platform/tasks/Task.h"

using namespace platform;

namespace {

struct FrameLockTest : ::testing::Test {
  void SetUp() override {
    Task::SetMainThread();
    Task::LockToFrames();
  }
  LogCapture log;
};

TEST_F(FrameLockTest, ALockedTaskSleepsInFrameTimeAndTheFrameThatWakesItWaitsForIt) {
  std::atomic<bool> finished{false};
  TaskHandle h = Task::Run([&] {
    Task::Sleep(0.5);
    finished = true;
  });
  Task::SettleFrame(0.1);
  EXPECT_FALSE(finished) << "half a second of frame time has not passed";
  Task::SettleFrame(0.6);
  EXPECT_TRUE(finished) << "the frame its sleep ended in waits until it is done";
  EXPECT_TRUE(h.IsDone());
}

TEST_F(FrameLockTest, ATaskOutsideTheFramesNeitherHoldsAFrameUpNorSleepsInFrameTime) {
  std::promise<void> peerAnswers;
  std::shared_future<void> answer = peerAnswers.get_future().share();
  std::atomic<bool> childSlept{false};
  TaskHandle waiting = Task::RunOutsideFrames([answer, &childSlept] {
    // What it starts runs outside the frames too: its sleep is wall-clock, not frame time.
    Task::Run([&childSlept] {
      Task::Sleep(0.01);
      childSlept = true;
    }).Wait();
    answer.wait();
  });
  Task::SettleFrame(1.0 / 60);
  EXPECT_FALSE(waiting.IsDone());
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "still busy")) << "the frame waited for a peer";
  peerAnswers.set_value();
  Task::ReleaseSleepers();  // were the child asleep in frame time, it would never wake otherwise
  waiting.Wait();
  EXPECT_TRUE(childSlept);
}

}  // namespace
