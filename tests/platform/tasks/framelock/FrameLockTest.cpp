// Worker tasks locked to frames. The lock is set once for the whole process, so these tests have a
// suite of their own; ctest runs each of them in its own process.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/Recording.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Task.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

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

// Outside work held up for as long as the test likes: more tasks than there are workers.
struct HeldOutsideWork {
  HeldOutsideWork() {
    for (int i = 0; i < 16; ++i) tasks.push_back(Task::RunOutsideFrames([going = going] { going.wait(); }));
  }
  ~HeldOutsideWork() {
    go.set_value();
    for (const TaskHandle& t : tasks) t.Wait();
  }
  std::promise<void> go;
  std::shared_future<void> going = go.get_future().share();
  std::vector<TaskHandle> tasks;
};

TEST_F(FrameLockTest, AFramesTaskNeverQueuesBehindOutsideWork) {
  HeldOutsideWork decodes;
  TaskHandle load = Task::Run([] {});
  Task::SettleFrame(1.0 / 60);
  EXPECT_TRUE(load.IsDone()) << "the frame's task waited for a worker that outside work holds";
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "still busy"));
}

// A frame takes in what its tasks posted once they settled, however soon each came back, and
// records as much: a quick result and a slow one asked for together come back on the same frame
// in the order they were asked for, in this run and in any other of the same seed.
TEST_F(FrameLockTest, ARecordedFrameTakesInEveryResultOfItsSettledTasksInTheOrderTheyBegan) {
  testsupport::TempFolder temp;
  testsupport::World world;
  RecordingWriter writer;
  ASSERT_TRUE(writer.Open(temp / "run.rec", {}, nullptr));
  std::vector<std::string> ran;
  {
    InputRecorder recorder(world.GetEngine(), writer);
    MainThreadQueue::Poster post = MainThreadQueue::CurrentPoster();
    auto answer = [post, &ran](std::string name, std::chrono::milliseconds takes) {
      Task::Run([post, &ran, name, takes] {
        std::this_thread::sleep_for(takes);
        post([&ran, name] { ran.push_back(name); });
      });
    };
    answer("slow", std::chrono::milliseconds(200));
    answer("quick", std::chrono::milliseconds(0));
    ASSERT_TRUE(world.GetEngine().Service<MainThreadQueue>().WaitUntilWaiting(1, 5));
    world.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"slow", "quick"}));
  }
  writer.Close();
  std::string error;
  std::optional<Recording> recording = ReadRecording(temp / "run.rec", &error);
  ASSERT_TRUE(recording) << error;
  ASSERT_EQ(recording->frames.size(), 1u);
  EXPECT_EQ(recording->frames[0].handBacks, 2u);
}

}  // namespace
