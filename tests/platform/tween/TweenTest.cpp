// Single tweens through the real frame loop: timing, value kinds, delays, loops, pause, restart,
// kill with and without completing, unscaled time, linked targets and stale handles.
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "tests/platform/tween/TweenFixture.h"

namespace tweentest {
namespace {

// Drives single tweens by stepping a headless world in frames of 1/60 s and compares the tweened
// value, the callbacks heard and the state of the handle. StepTo advances by the given time from
// the present frame, so successive calls add up. A new tween waits for the next frame, which makes
// the frames stepped since its creation equal to its running time. Callbacks write into the
// fixture's event list, whose order is part of what is checked. Setters capture locals by
// reference, so a tween must be over or left unstepped once its local is gone.
TEST_F(TweenTest, MovesFromWhereItStandsToTheEndOverItsDuration) {
  float value = 2;
  int updates = 0;
  Tween t = FloatTween(value, 4, 0.5f).OnUpdate([&] { ++updates; }).OnComplete([&] { events.push_back("complete"); });
  EXPECT_FLOAT_EQ(value, 2);  // it starts moving in the next frame
  StepTo(0.25f);
  EXPECT_NEAR(value, 3, 1e-4f);
  EXPECT_TRUE(t.IsPlaying());
  StepTo(0.25f);
  EXPECT_FLOAT_EQ(value, 4);
  // Half a second is 30 frames, and the frame that lands on the end counts as an update too.
  EXPECT_EQ(updates, 30);
  EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
  EXPECT_FALSE(t.IsActive());  // killed once complete
  // More frames after the end must not fire the completion a second time.
  world.Step(5);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(TweenTest, AppliesItsEase) {
  float value = 0;
  // The handle is dropped at once; the engine keeps the tween running without it.
  FloatTween(value, 10, 1, Ease::OutQuad);
  StepTo(0.5f);
  // Out-quad at half way is 1 - 0.5^2 = 0.75, times 10.
  EXPECT_NEAR(value, 7.5f, 1e-3f);
}

TEST_F(TweenTest, ATweenMadeInAFrameFirstMovesInTheNext) {
  float value = 0;
  world.GetEngine().AddStage(FrameStage::Routines, 0, [&] {
    // The tween is born inside the third frame, so Step(3) ends with it unmoved and the next 30
    // frames are its whole half second.
    if (Time::FrameCount() == 3) FloatTween(value, 1, 0.5f);
  });
  world.Step(3);
  EXPECT_FLOAT_EQ(value, 0);
  world.Step(30);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, EachKindOfValueMidway) {
  int whole = 0;
  Tween::To([&] { return whole; }, [&](int v) { whole = v; }, 3, 1).SetEase(Ease::Linear);
  Vector2 flat{0, 0};
  Tween::To([&] { return flat; }, [&](Vector2 v) { flat = v; }, Vector2(2, -4), 1).SetEase(Ease::Linear);
  Vector3 point{1, 1, 1};
  Tween::To([&] { return point; }, [&](Vector3 v) { point = v; }, Vector3(3, 5, -1), 1).SetEase(Ease::Linear);
  Color colour = Color::White();
  // Only the alpha differs from the end colour, so red must stay at 1 throughout.
  colour.a = 0;
  Tween::To([&] { return colour; }, [&](Color c) { colour = c; }, Color::White(), 1).SetEase(Ease::Linear);
  // 350 to 10 degrees: the shorter arc passes 0, not 180.
  Quaternion turn = Quaternion::Euler(0, 0, 350);
  Tween::To([&] { return turn; }, [&](Quaternion q) { turn = q; }, Quaternion::Euler(0, 0, 10), 1)
      .SetEase(Ease::Linear);
  StepTo(0.5f);
  EXPECT_EQ(whole, 2);  // 1.5 rounds to 2
  EXPECT_NEAR(flat.x, 1, 1e-4f);
  EXPECT_NEAR(flat.y, -2, 1e-4f);
  EXPECT_NEAR(point.y, 3, 1e-4f);
  EXPECT_NEAR(point.z, 0, 1e-4f);
  EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
  EXPECT_NEAR(colour.r, 1, 1e-6f);
  // Measured as an angle from no rotation, because the z angle itself could read just above 0 or
  // just below 360.
  EXPECT_NEAR(Quaternion::Angle(turn, Quaternion::Identity()), 0, 0.05f);
  StepTo(0.5f);
  EXPECT_EQ(whole, 3);
  EXPECT_NEAR(turn.EulerAngles().z, 10, 0.05f);
}

TEST_F(TweenTest, ADelayedTweenTakesItsStartWhenTheDelayIsOver) {
  float value = 0;
  FloatTween(value, 10, 0.5f).SetDelay(0.5f);
  StepTo(0.25f);
  value = 6;  // moved by something else during the delay
  StepTo(0.25f);
  EXPECT_FLOAT_EQ(value, 6);
  StepTo(0.25f);
  // Half way from 6 to 10. Had the start been taken when the tween was made, this would be 5.
  EXPECT_NEAR(value, 8, 1e-3f);
  StepTo(0.25f);
  EXPECT_FLOAT_EQ(value, 10);
}

// A loop setting with the values expected in the middle of each half-second loop. While running,
// both loop types read 0.5 there, so they are told apart by where they come to rest: two loops end
// at 1 s, after which Restart stays at 1 and Yoyo at 0.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  float at25, at75, at125, at175;  // values at those seconds of a 0-to-1 tween of 0.5 s
  bool completeAt2;
};

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  const LoopCase cases[] = {
      {"twice from the start", 2, LoopType::Restart, 0.5f, 0.5f, 1, 1, true},
      {"twice back and forth", 2, LoopType::Yoyo, 0.5f, 0.5f, 0, 0, true},
      {"for ever back and forth", -1, LoopType::Yoyo, 0.5f, 0.5f, 0.5f, 0.5f, false},
      {"four times from the start", 4, LoopType::Restart, 0.5f, 0.5f, 0.5f, 0.5f, true},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    float value = 0;
    int completions = 0;
    Tween t = FloatTween(value, 1, 0.5f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    float samples[] = {c.at25, c.at75, c.at125, c.at175};
    for (float expected : samples) {
      StepTo(0.25f);
      EXPECT_NEAR(value, expected, 1e-3f);
      // Goes on to the loop's boundary, so that the next sample falls mid-loop again.
      StepTo(0.25f);
    }
    // Two seconds have passed here, which is exactly the end of the fourth loop.
    EXPECT_EQ(t.IsActive(), !c.completeAt2);
    EXPECT_EQ(completions, c.completeAt2 ? 1 : 0);
    // The endless case would otherwise go on writing to this iteration's value after it is gone.
    t.Kill();
  }
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOnFromThere) {
  float value = 0;
  Tween t = FloatTween(value, 1, 1);
  StepTo(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  StepTo(0.5f);
  // The 30 paused frames leave no trace: the value is still that of 0.25 s.
  EXPECT_NEAR(value, 0.25f, 1e-3f);
  t.Play();
  StepTo(0.25f);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(TweenTest, RestartGoesBackToTheStartAndRunsAgainWithItsDelay) {
  float value = 0;
  // Without auto-kill off, the tween would be gone once complete and the second Restart would have
  // nothing to act on.
  Tween t = FloatTween(value, 1, 0.5f).SetDelay(0.25f).SetAutoKill(false);
  StepTo(0.5f);
  // The delay takes 0.25 s of the 0.5 s, which leaves half of the tween's own duration done.
  EXPECT_NEAR(value, 0.5f, 1e-3f);
  t.Restart();
  // Restart puts the start value back at once, before another frame runs.
  EXPECT_FLOAT_EQ(value, 0);
  StepTo(0.2f);
  EXPECT_FLOAT_EQ(value, 0);  // the delay again
  // With the 0.2 s before, this makes 0.75 s: the delay of 0.25 s and the full duration.
  StepTo(0.55f);
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_TRUE(t.IsComplete());
  EXPECT_TRUE(t.IsActive());  // kept for restarts
  // False skips the delay, so 0.25 s later the value is half way instead of still at 0.
  t.Restart(false);
  StepTo(0.25f);
  EXPECT_NEAR(value, 0.5f, 1e-3f);
}

TEST_F(TweenTest, KillStandsWhereItIsOrCompletes) {
  struct Case {
    bool complete;
    float value;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {false, 0.25f, {"kill"}},
      {true, 1.0f, {"update", "complete", "kill"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complete ? "completing" : "where it stands");
    float value = 0;
    Tween t = FloatTween(value, 1, 1);
    StepTo(0.25f);
    // The list belongs to the fixture and still holds the previous case's events.
    events.clear();
    // Attached only after the first quarter second, so the one update expected is that of the
    // completing jump, not of an ordinary frame.
    t.OnUpdate([&] { events.push_back("update"); }).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
      events.push_back("kill");
    });
    t.Kill(c.complete);
    EXPECT_NEAR(value, c.value, 1e-3f);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(t.IsActive());
    StepTo(0.5f);
    EXPECT_NEAR(value, c.value, 1e-3f);
    t.Kill(true);  // a dead handle does nothing
    t.Restart();
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTween) {
  float value = 0;
  // Declared before it is assigned because the callback captures the handle itself; the first
  // update comes in a later frame, when the handle is already filled.
  Tween t;
  t = FloatTween(value, 1, 1).OnUpdate([&] {
    if (value >= 0.5f) t.Kill();
  });
  StepTo(1);
  // The tolerance leaves room for one frame of overshoot, about 0.017.
  EXPECT_NEAR(value, 0.5f, 0.02f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStandsStill) {
  float scaled = 0, unscaled = 0;
  FloatTween(scaled, 1, 0.5f);
  FloatTween(unscaled, 1, 0.5f).SetUpdate(true);
  Time::SetTimeScale(0);
  StepTo(0.25f);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
  Time::SetTimeScale(0.5f);
  // At half scale this half second is 0.25 s for the scaled tween, half of its duration. The
  // unscaled one has had 0.75 s in all and is past its end.
  StepTo(0.5f);
  EXPECT_NEAR(scaled, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(unscaled, 1);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesQuietly) {
  SceneObject* object = SceneObject::Create("Mover");
  Transform& transform = object->GetTransform();
  Tween move =
      TweenLocalMove(transform, Vector3(10, 0, 0), 1).OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
        events.push_back("kill");
      });
  StepTo(0.25f);
  object->Destroy();
  StepTo(1);  // the setter would reach a freed transform if the tween lived on
  EXPECT_FALSE(move.IsActive());
  // Losing the target fires neither callback, unlike Kill, which is heard by OnKill.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(world.Log().Entries().empty());
}

TEST_F(TweenTest, KillTweensOfATargetLeavesTheOthers) {
  SceneObject* a = SceneObject::Create("A");
  SceneObject* b = SceneObject::Create("B");
  Tween first = TweenLocalMove(a->GetTransform(), Vector3(1, 0, 0), 1);
  Tween second = TweenScale(a->GetTransform(), 2.0f, 1);
  Tween other = TweenLocalMove(b->GetTransform(), Vector3(1, 0, 0), 1);
  // Completing puts both tweens on their end values although no frame has run; the result is the
  // number of tweens killed.
  EXPECT_EQ(TweenHandle::KillTweensOf(a->GetTransform(), true), 2);
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(a->GetTransform().LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, TransformHelpersMoveScaleAndTurnThePose) {
  SceneObject* parent = SceneObject::Create("Parent");
  parent->GetTransform().SetPosition(Vector3(0, 5, 0));
  SceneObject* child = SceneObject::Create("Child", &parent->GetTransform());
  Transform& t = child->GetTransform();
  // The target is in world space. With the parent at y = 5 it is (4, 0, 0) locally, so the local y
  // must not move.
  TweenMove(t, Vector3(4, 5, 0), 1).SetEase(Ease::Linear);
  TweenScale(t, 3.0f, 1).SetEase(Ease::Linear);
  TweenLocalRotate(t, Vector3(0, 0, 64), 1).SetEase(Ease::Linear);
  StepTo(0.5f);
  EXPECT_NEAR(t.Position().x, 2, 1e-3f);
  EXPECT_NEAR(t.LocalPosition().y, 0, 1e-3f);
  EXPECT_NEAR(t.LocalScale().z, 2, 1e-3f);
  EXPECT_NEAR(t.LocalEulerAngles().z, 32, 0.05f);
  // Lets all three tweens finish before the rotation is set by hand below.
  StepTo(0.5f);
  EXPECT_NEAR(t.LocalEulerAngles().z, 64, 0.05f);
  // Turning back to 0 from 29.5 degrees takes the short way, through the small angles.
  t.SetLocalEulerAngles(Vector3(0, 0, 29.5f));
  TweenLocalRotate(t, Vector3(0, 0, 0), 0.1f).SetEase(Ease::Linear);
  StepTo(0.05f);
  EXPECT_NEAR(t.LocalEulerAngles().z, 14.75f, 0.05f);
  // The local turn still has 0.05 s to go, but both turns end at no rotation, since the parent is
  // not rotated.
  TweenRotate(t, Quaternion::Identity(), 0.1f);
  StepTo(0.1f);
  EXPECT_NEAR(Quaternion::Angle(t.Rotation(), Quaternion::Identity()), 0, 0.05f);
}

TEST_F(TweenTest, AZeroDurationTweenLandsOnItsEndInItsFirstFrame) {
  float value = 0;
  bool completed = false;
  // There is no way to be part-way through a zero duration: one frame sets the end value and fires
  // the completion.
  FloatTween(value, 5, 0).OnComplete([&] { completed = true; });
  world.Step();
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_TRUE(completed);
}

// A plain test without the fixture, because it has to destroy one engine and build another while a
// handle to the first is still held.
TEST(TweenHandles, AHandleOutlivingItsEngineDoesNothing) {
  float value = 0;
  Tween kept;
  {
    testsupport::World world;
    kept = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1);
  }
  EXPECT_FALSE(kept.IsActive());
  testsupport::World second;
  Tween fresh = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1);
  // Calls through the old handle must not reach a tween of the new engine, which the two checks on
  // the fresh one show.
  kept.Kill();
  kept.Pause();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_TRUE(fresh.IsPlaying());
  // A default-made handle refers to no tween and can still be asked.
  EXPECT_FALSE(Tween().IsActive());
}

}  // namespace
}  // namespace tweentest
