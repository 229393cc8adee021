// Plain singletons: one instance per type, made once even when threads race for it; Dispose forgets.
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::atomic<int> racedConstructions{0};

struct RacedManager : qlFW::Singleton<RacedManager> {
  RacedManager() {
    ++racedConstructions;
    // Widen the window in which a second thread could slip past the first check.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
};

TEST(Singleton, ThreadsRacingForTheFirstInstanceGetOneObjectAndOneConstruction) {
  constexpr int kThreads = 8;
  std::barrier start(kThreads);
  std::vector<RacedManager*> seen(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      start.arrive_and_wait();
      seen[i] = &RacedManager::Instance();
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(racedConstructions.load(), 1);
  for (RacedManager* p : seen) EXPECT_EQ(p, seen[0]);
}

struct Counter : qlFW::Singleton<Counter> {
  int value = 0;
};

TEST(Singleton, DisposeForgetsTheInstanceButLeavesTheOldObjectUsable) {
  Counter& first = Counter::Instance();
  first.value = 7;
  EXPECT_EQ(&Counter::Instance(), &first);
  first.Dispose();
  Counter& second = Counter::Instance();
  EXPECT_NE(&second, &first);
  EXPECT_EQ(second.value, 0);
  EXPECT_EQ(first.value, 7);
  // A stale object's release does not throw away the current one.
  first.Dispose();
  EXPECT_EQ(&Counter::Instance(), &second);
}

std::atomic<int> failingAttempts{0};

struct FailsOnce : qlFW::Singleton<FailsOnce> {
  FailsOnce() {
    if (failingAttempts++ == 0) throw std::runtime_error("not ready");
  }
};

TEST(Singleton, AThrowingConstructorLeavesTheInstanceEmptyAndTheLockFree) {
  EXPECT_THROW(FailsOnce::Instance(), std::runtime_error);
  FailsOnce& made = FailsOnce::Instance();
  EXPECT_EQ(&FailsOnce::Instance(), &made);
  EXPECT_EQ(failingAttempts.load(), 2);
}

}  // namespace
