// Frame-driven timers through the real frame loop: one-shot, interval marks and their end,
// held timers, and a timer started twice.
#include "framework/core/TimerManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/core/TimerAfter.h"
#include "framework/core/TimerInterval.h"
#include "tests/support/World.h"

namespace {

using qlFW::TimerAfter;
using qlFW::TimerInterval;
using qlFW::TimerManager;

using Call = std::pair<std::string, float>;

class Timers : public ::testing::Test {
 protected:
  // Frames of `seconds` of game time each (long frames need the frame-time cap lifted).
  void StepFrames(int frames, float seconds) {
    world.GetEngine().GetClock().maximumDeltaTime = seconds;
    for (int i = 0; i < frames; ++i) world.GetEngine().Step(seconds);
  }
  qlFW::TimerCallBack Record(std::string what) {
    return [this, what](float t) { calls.emplace_back(what, t); };
  }

  testsupport::World world;
  std::vector<Call> calls;
};

TEST_F(Timers, AnIntervalTimerMarksEachSecondAndEndsOnTheFrameItsDurationIsReached) {
  TimerInterval::Create(1, 3, Record("mark"), Record("end"))->StartRun();
  StepFrames(8, 0.5f);
  // Marks report the seconds since start; the end the clock time; the last mark comes first.
  EXPECT_EQ(calls, (std::vector<Call>{{"mark", 1}, {"mark", 2}, {"mark", 3}, {"end", 3}}));
  EXPECT_EQ(TimerManager::Instance().RunningCount(), 0u);
}

TEST_F(Timers, IntervalMarksKeepTheRemainderAndFireAtMostOncePerFrame) {
  StepFrames(1, 0.5f);  // start off the zero of the clock
  TimerInterval::Create(1, 3.5f, Record("mark"), {})->StartRun();
  StepFrames(5, 0.75f);
  // Marks at 0.75 s steps: 1.5 (remainder 0.5 kept), 2.25, 3.0; at 3.75 it ends without one.
  EXPECT_EQ(calls, (std::vector<Call>{{"mark", 1.5f}, {"mark", 2.25f}, {"mark", 3}}));

  calls.clear();
  TimerInterval::Create(1, 10, Record("mark"), {})->StartRun();
  StepFrames(2, 3.0f);  // each frame spans three intervals
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(Timers, AOneShotOfZeroDurationFiresOnTheFirstFrameAfterItStarted) {
  StepFrames(2, 0.5f);
  auto timer = TimerAfter::Create(0, Record("after"));
  timer->StartRun();
  EXPECT_TRUE(calls.empty());
  StepFrames(1, 0.5f);
  EXPECT_EQ(calls, (std::vector<Call>{{"after", 1.5f}}));
  StepFrames(2, 0.5f);
  EXPECT_EQ(calls.size(), 1u);

  // A done timer can run again from a new start.
  timer->StartRun();
  StepFrames(1, 0.5f);
  EXPECT_EQ(calls.back(), (Call{"after", 3.0f}));
}

TEST_F(Timers, AOneShotWaitsItsDurationAndAStoppedOneNeverFires) {
  TimerAfter::Create(1, Record("late"))->StartRun();
  auto stopped = TimerAfter::Create(1, Record("stopped"));
  stopped->StartRun();
  stopped->Stop();
  StepFrames(1, 0.5f);
  EXPECT_TRUE(calls.empty());
  StepFrames(3, 0.5f);
  EXPECT_EQ(calls, (std::vector<Call>{{"late", 1}}));
}

TEST_F(Timers, ATimerNeverStartedStaysHeld) {
  TimerAfter::Create(0, Record("never"));
  StepFrames(10, 0.5f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(TimerManager::Instance().HeldCount(), 1u);
  EXPECT_EQ(TimerManager::Instance().RunningCount(), 0u);
}

TEST_F(Timers, ATimerStartedTwiceTicksTwiceAFrameUntilStoppedTwice) {
  auto timer = TimerInterval::Create(0.5f, 100, Record("mark"), {});
  timer->StartRun();
  timer->StartRun();
  EXPECT_EQ(TimerManager::Instance().RunningCount(), 2u);
  StepFrames(1, 0.5f);
  // The second tick of the frame finds the mark just taken.
  EXPECT_EQ(calls.size(), 1u);
  timer->Stop();
  EXPECT_EQ(TimerManager::Instance().RunningCount(), 1u);
  timer->Stop();
  StepFrames(2, 0.5f);
  EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
