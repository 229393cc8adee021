// Worker tasks run one at a time in the order they began, as a replay runs them. The mode is set
// once for the whole process, before the first task, so these tests have a suite of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include "platform/tasks/Task.h"

using namespace platform;

namespace {

bool DoneWithin(const TaskHandle& task, std::chrono::seconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  while (!task.IsDone() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return task.IsDone();
}

// A replay waits for the results its recording counted on; outside work (a long decode, a slow
// peer) on the one worker in order would keep them from it.
TEST(InOrder, TasksRunOneAtATimeAndNeverQueueBehindOutsideWork) {
  Task::SetMainThread();
  ASSERT_TRUE(Task::RunInOrder()) << "no task may run in this process before";
  std::promise<void> go;
  std::shared_future<void> going = go.get_future().share();
  std::vector<TaskHandle> held;
  for (int i = 0; i < 4; ++i) held.push_back(Task::RunOutsideFrames([going] { going.wait(); }));

  std::vector<int> order;
  std::vector<TaskHandle> loads;
  for (int i = 0; i < 3; ++i)
    loads.push_back(Task::Run([i, &order] {
      std::this_thread::sleep_for(std::chrono::milliseconds(3 - i));
      order.push_back(i);
    }));
  EXPECT_TRUE(DoneWithin(loads.back(), std::chrono::seconds(10))) << "queued behind outside work";
  go.set_value();
  for (const TaskHandle& t : loads) t.Wait();
  for (const TaskHandle& t : held) t.Wait();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
