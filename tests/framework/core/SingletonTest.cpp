// Plain singletons: one instance per type, made once even when threads race for it; Dispose forgets.
#include "framework/core/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <stdexcept>
#include <thread>
#include <utility>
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
  // Start from no instance, also when the suite is repeated.
  RacedManager::Instance().Dispose();
  racedConstructions = 0;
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

bool failNextConstruction = false;
int constructions = 0;

struct FailsOnDemand : qlFW::Singleton<FailsOnDemand> {
  FailsOnDemand() {
    ++constructions;
    if (std::exchange(failNextConstruction, false)) throw std::runtime_error("not ready");
  }
};

TEST(Singleton, AThrowingConstructorLeavesTheInstanceEmptyAndTheLockFree) {
  FailsOnDemand::Instance().Dispose();
  constructions = 0;
  failNextConstruction = true;
  EXPECT_THROW(FailsOnDemand::Instance(), std::runtime_error);
  FailsOnDemand& made = FailsOnDemand::Instance();
  EXPECT_EQ(&FailsOnDemand::Instance(), &made);
  EXPECT_EQ(constructions, 2);
}

}  // namespace
