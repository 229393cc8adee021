// Sequences through the real frame loop, built the way the game's guides, menus and panels
// build theirs: appends and joins, intervals, inserts, joined delays, a whole-sequence ease,
// loops, restart, pause, kill, callbacks, unscaled time and a destroyed target.
#include "platform/core/Time.h"
#include "tests/platform/tween/TweenFixture.h"

namespace tweentest {
namespace {

class SequenceTest : public TweenTest {
 protected:
  // The tapping hand: press while the ring widens, pause, lift while it shrinks; 1 s a loop.
  Sequence ClickGuide() {
    Sequence s = Sequence::Create();
    s.Append(FloatTween(hand, 0.75f, 0.4f, Ease::InSine))
        .Join(FloatTween(ring, 1, 0.4f, Ease::InSine))
        .AppendInterval(0.2f)
        .Append(FloatTween(hand, 1, 0.4f, Ease::InSine))
        .Join(FloatTween(ring, 0.6f, 0.4f, Ease::InQuad))
        .SetLoops(-1);
    return s;
  }
  void ExpectPose(float expectedHand, float expectedRing) {
    EXPECT_NEAR(hand, expectedHand, 1e-4f);
    EXPECT_NEAR(ring, expectedRing, 1e-4f);
  }

  float hand = 1;
  float ring = 0.6f;
};

TEST_F(SequenceTest, AppendJoinAndIntervalsMakeOneLoopingTimeline) {
  Sequence s = ClickGuide();
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  StepTo(0.2f);
  ExpectPose(1 - 0.25f * 0.2928932f, 0.6f + 0.4f * 0.2928932f);  // in-sine at half way
  StepTo(0.3f);
  ExpectPose(0.75f, 1);  // the pause between the two halves
  StepTo(0.3f);
  ExpectPose(0.75f + 0.25f * 0.2928932f, 1 - 0.4f * 0.25f);  // in-sine and in-quad at half way
  StepTo(0.4f);
  ExpectPose(1 - 0.25f * 0.2928932f, 0.6f + 0.4f * 0.2928932f);  // the second loop, as the first
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(SequenceTest, RestartGoesBackToTheFirstFrameAndPauseHoldsThePose) {
  Sequence s = ClickGuide();
  StepTo(0.3f);
  s.Restart();
  ExpectPose(1, 0.6f);
  StepTo(0.2f);
  ExpectPose(1 - 0.25f * 0.2928932f, 0.6f + 0.4f * 0.2928932f);
  s.Pause();
  StepTo(1);
  ExpectPose(1 - 0.25f * 0.2928932f, 0.6f + 0.4f * 0.2928932f);
  s.Restart();  // showing again restarts from the first frame, paused or not
  ExpectPose(1, 0.6f);
  StepTo(0.5f);
  ExpectPose(0.75f, 1);
}

TEST_F(SequenceTest, AWholeSequenceEaseBendsTheTimeOfItsTweens) {
  float x = -110;
  Sequence s = Sequence::Create();
  s.Append(Tween::To([&] { return x; }, [&](float v) { x = v; }, 120.0f, 1.3f))
      .Append(Tween::To([&] { return x; }, [&](float v) { x = v; }, -110.0f, 1.4f))
      .SetEase(Ease::InOutSine)
      .SetLoops(-1);
  // The sequence's own ease first, then the default ease of the tween at that point.
  auto expected = [](float t) {
    float inner = 2.7f * ApplyEase(Ease::InOutSine, t / 2.7f);
    if (inner <= 1.3f) return -110 + 230 * ApplyEase(kDefaultEase, inner / 1.3f);
    return 120 - 230 * ApplyEase(kDefaultEase, (inner - 1.3f) / 1.4f);
  };
  for (float t : {0.45f, 1.35f, 2.25f}) {
    SCOPED_TRACE(t);
    StepTo(t - s.Elapsed());
    EXPECT_NEAR(x, expected(t), 0.01f);
  }
  StepTo(2.7f + 0.45f - s.Elapsed());
  EXPECT_NEAR(x, expected(0.45f), 0.01f);
}

TEST_F(SequenceTest, JoinedTweensWithTheirOwnDelaysRunOnUnscaledTime) {
  // The settings menu folding away: entries one after another, then the background.
  float entries[3] = {1, 1, 1};
  float background = 100;
  bool done = false;
  Sequence s = Sequence::Create();
  for (int i = 0; i < 3; ++i) s.Join(FloatTween(entries[i], 0, 0.2f, Ease::InOutCubic).SetDelay(i * 0.05f));
  s.Join(FloatTween(background, 40, 0.2f, Ease::InOutCubic).SetDelay(3 * 0.025f));
  s.SetUpdate(true).OnComplete([&] { done = true; });
  Time::SetTimeScale(0);
  StepTo(0.1f);
  EXPECT_NEAR(entries[0], 0.5f, 1e-3f);
  EXPECT_NEAR(entries[1], 1 - 0.0625f, 1e-3f);
  EXPECT_NEAR(entries[2], 1, 1e-3f);
  EXPECT_NEAR(background, 100 - 60 * 4 * 0.125f * 0.125f * 0.125f, 1e-2f);
  StepTo(0.2f);
  EXPECT_FLOAT_EQ(entries[2], 0);
  EXPECT_FLOAT_EQ(background, 40);
  EXPECT_TRUE(done);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AnInsertedTweenStartsFromTheValueAtItsTimeAndWinsFromThere) {
  float value = 0;
  Sequence s = Sequence::Create();
  s.Append(FloatTween(value, 10, 1)).Insert(0.5f, FloatTween(value, 0, 0.5f));
  StepTo(0.25f);
  EXPECT_NEAR(value, 2.5f, 1e-3f);
  StepTo(0.5f);
  EXPECT_NEAR(value, 2.5f, 1e-3f);  // from 5 at 0.5 s, half way down
  StepTo(0.25f);
  EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(SequenceTest, CallbacksAndCompletionsFireOncePerLoopInTimeOrder) {
  float value = 0;
  auto note = [&](const char* what) {
    return [this, what] { events.push_back(std::string(what) + "@" + std::to_string(Time::FrameCount())); };
  };
  Sequence s = Sequence::Create();
  s.AppendCallback(note("begin"))
      .Append(FloatTween(value, 1, 0.5f).OnComplete(note("tween")))
      .InsertCallback(0.25f, note("quarter"))
      .AppendCallback(note("end"))
      .SetLoops(2)
      .OnComplete(note("sequence"))
      .OnKill(note("killed"));
  StepTo(1.2f);
  // The second loop begins in the frame the first one ends.
  EXPECT_EQ(events, (std::vector<std::string>{"begin@1", "quarter@15", "tween@30", "end@30", "begin@30", "quarter@45",
                                              "tween@60", "end@60", "sequence@60", "killed@60"}));
}

TEST_F(SequenceTest, YoyoLoopsRunTheTimelineBack) {
  float x = 0, y = 0;
  Sequence s = Sequence::Create();
  s.Append(FloatTween(x, 1, 0.5f)).Append(FloatTween(y, 1, 0.5f)).SetLoops(2, LoopType::Yoyo);
  StepTo(0.75f);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_NEAR(y, 0.5f, 1e-3f);
  StepTo(0.5f);  // a quarter back
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_NEAR(y, 0.5f, 1e-3f);
  StepTo(0.5f);
  EXPECT_NEAR(x, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(y, 0);
  StepTo(0.25f);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillCompletingJumpsToTheEndOfTheLoopAndFiresWhatItCrosses) {
  Sequence s = ClickGuide();
  s.AppendCallback([&] { events.push_back("loop end"); }).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
    events.push_back("kill");
  });
  StepTo(0.3f);
  s.Kill(true);  // it loops for ever: the end of the loop it is in
  ExpectPose(1, 0.6f);
  EXPECT_EQ(events, (std::vector<std::string>{"loop end", "complete", "kill"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillWhereItStandsEndsTheSequenceAndItsTweens) {
  float value = 0;
  Tween placed = FloatTween(value, 1, 1);
  Sequence s = Sequence::Create();
  s.Append(placed).OnComplete([&] { events.push_back("complete"); }).OnKill([&] { events.push_back("kill"); });
  StepTo(0.5f);
  s.Kill();
  EXPECT_FALSE(s.IsActive());
  EXPECT_FALSE(placed.IsActive());
  StepTo(1);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
}

TEST_F(SequenceTest, WhatCannotBePlacedIsRefusedWithAWarning) {
  float value = 0;
  Tween running = FloatTween(value, 1, 1);
  Sequence started = Sequence::Create();
  started.Append(FloatTween(value, 1, 1));
  world.Step();
  Sequence s = Sequence::Create();
  s.Append(running);  // already moving on its own
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "only a tween that has not started"));
  started.Append(FloatTween(value, 2, 1));
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "a sequence that has started takes nothing new"));
  float looped = 0;
  Tween endless = FloatTween(looped, 1, 0.5f).SetLoops(-1);
  s.Append(endless);
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "cannot loop for ever"));
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  endless.Kill();
  EXPECT_TRUE(endless.IsActive());  // it goes with its sequence
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "killed with its sequence"));
  endless.Pause();
  EXPECT_TRUE(world.Log().Contains(LogLevel::Warning, "pauses and plays with its sequence"));
  world.Step(15);
  EXPECT_NEAR(looped, 0.5f, 1e-3f);  // still driven by its sequence
}

TEST_F(SequenceTest, ATweenWhoseTargetIsDestroyedDropsOutWhileTheRestRunsOn) {
  SceneObject* mover = SceneObject::Create("Mover");
  float value = 0;
  Sequence s = Sequence::Create();
  s.Append(TweenLocalMove(mover->GetTransform(), Vector3(1, 0, 0), 1)).Join(FloatTween(value, 1, 1));
  StepTo(0.25f);
  mover->Destroy();
  StepTo(1);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_FALSE(s.IsActive());
  EXPECT_TRUE(world.Log().Entries().empty());
}

}  // namespace
}  // namespace tweentest
