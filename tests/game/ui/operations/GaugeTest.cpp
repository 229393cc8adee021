// The speed and strength gauges on the level panel: where a tap stops the needle decides the
// result, a tap during the rest after it is ignored, and the rest lasts as the door's interval says.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/config/DamageConfigDataMgr.h"
#include "game/ui/SpeedOperation2.h"
#include "tests/game/ui/operations/OperationWorld.h"
#include "tests/support/UiKeys.h"

using namespace platform;
using optest::OperationWorld;

namespace {

struct TapCase {
  float angle;
  int speed;     // the glass door's result
  int strength;  // the brick wall's result
};

// The needle is put at the angle and the finger taps in the next frame; the physics step of that
// frame may carry it a few degrees on, never out of the zone.
int TapAt(OperationWorld& world, SpeedOperation2& gauge, const std::string& path, float angle) {
  gauge.Pointer()->SetLocalEulerAngles({0, 0, angle});
  size_t before = world.events.speeds.size();
  world.finger.TapOn(path + "/Touch");
  EXPECT_NEAR(gauge.PointerAngle(), angle, 4.0f) << "the needle stops where it was tapped";
  EXPECT_EQ(world.events.speeds.size(), before + 1) << "one result per tap";
  return world.events.speeds.empty() ? -1 : world.events.speeds.back();
}

TEST(Gauge, TheZoneTheNeedleStopsInGivesTheResult) {
  const TapCase cases[] = {{0, 3, 100},  {30, 2, 50}, {-30, 2, 50}, {60, 1, 20},
                           {-60, 1, 20}, {88, 1, 20}, {-88, 1, 20}};
  for (EDoorType door : {EDoorType::Glass_Door, EDoorType::Brick_Wall}) {
    OperationWorld world(door);
    auto* gauge = world.Operation<SpeedOperation2>(door);
    std::string path = optest::kOperations + (door == EDoorType::Glass_Door ? "Speed" : "Strength");
    ASSERT_TRUE(gauge->IsReady()) << "armed when the slide-in ends";
    for (const TapCase& c : cases) {
      ASSERT_TRUE(world.StepUntil([&] { return gauge->IsReady(); }, 600));
      int result = TapAt(world, *gauge, path, c.angle);
      EXPECT_EQ(result, door == EDoorType::Glass_Door ? c.speed : c.strength) << "at " << c.angle << "°";
    }
  }
}

TEST(Gauge, ZoneBordersFollowTheTable) {
  OperationWorld world(EDoorType::Glass_Door);
  auto* gauge = world.Operation<SpeedOperation2>(EDoorType::Glass_Door);
  const float expected[] = {0, 0.24f, 0.44f, 0.56f, 0.76f, 1.0f};
  for (size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(gauge->Checks()[i], expected[i]);
  EXPECT_EQ(gauge->Checks()[5], 1.0f) << "the widths sum to exactly one";
  EXPECT_EQ(gauge->GetSpeed(0), 1);
  EXPECT_EQ(gauge->GetSpeed(0.24f), 1) << "a border belongs to the zone below it";
  EXPECT_EQ(gauge->GetSpeed(0.2401f), 2);
  EXPECT_EQ(gauge->GetSpeed(0.5f), 3);
  EXPECT_EQ(gauge->GetSpeed(1.5f), 1);
  EXPECT_EQ(gauge->GetSpeed(-1), 1);
}

TEST(Gauge, ATapDuringTheRestIsIgnoredAndTheNeedleHoldsStill) {
  OperationWorld world(EDoorType::Glass_Door);
  auto* gauge = world.Operation<SpeedOperation2>(EDoorType::Glass_Door);
  std::string touch = optest::kOperations + "Speed/Touch";
  float interval = GameConfig::Get<DamageConfigDataMgr>()->GetConfig(EDoorType::Glass_Door)->Interval;
  EXPECT_FLOAT_EQ(gauge->interval, interval) << "the container hands the door's interval over";
  ASSERT_EQ(TapAt(world, *gauge, "UIRoot/Canvas/Normal/LevelPanel/LevelOperation/Speed", 30), 2);
  float stopped = gauge->PointerAngle();
  double tappedAt = Time::TimeSinceStart();
  world.finger.TapOn(touch);
  world.StepSeconds(interval / 2 * 0.8f);
  EXPECT_EQ(world.events.speeds.size(), 1u) << "the second tap fell in the rest";
  EXPECT_FLOAT_EQ(gauge->PointerAngle(), stopped);
  ASSERT_TRUE(world.StepUntil([&] { return gauge->IsReady(); }));
  EXPECT_NEAR(Time::TimeSinceStart() - tappedAt, interval / 2 + 0.1f, 0.05f) << "interval / speed + 0.1 s";
  world.StepSeconds(0.1f);
  EXPECT_NE(gauge->PointerAngle(), stopped) << "it swings again";
}

TEST(Gauge, TheStrengthGaugeRestsTheWholeIntervalWhateverTheResult) {
  OperationWorld world(EDoorType::Brick_Wall);
  auto* gauge = world.Operation<SpeedOperation2>(EDoorType::Brick_Wall);
  ASSERT_EQ(TapAt(world, *gauge, optest::kOperations + "Strength", 0), 100);
  double tappedAt = Time::TimeSinceStart();
  ASSERT_TRUE(world.StepUntil([&] { return gauge->IsReady(); }));
  EXPECT_NEAR(Time::TimeSinceStart() - tappedAt, gauge->interval + 0.1f, 0.05f);
}

TEST(Gauge, TheNeedleSweepsTheArcAndTurnsAtItsEnds) {
  OperationWorld world(EDoorType::Glass_Door);
  auto* gauge = world.Operation<SpeedOperation2>(EDoorType::Glass_Door);
  float low = 0, high = 0;
  for (int i = 0; i < 180; ++i) {  // three seconds: more than a whole swing there and back
    world.Step();
    low = std::min(low, gauge->PointerAngle());
    high = std::max(high, gauge->PointerAngle());
  }
  EXPECT_LT(low, -85);
  EXPECT_GT(low, -85 - 3.5f) << "overshoots by at most one physics step's turn";
  EXPECT_GT(high, 84);
  EXPECT_LT(high, 85 + 3.5f);
}

// A door counts as played at the top when every tap at it stopped the needle in the centre; the
// container counts such a door in the level model when the operation leaves with its door, and
// the next slide-in starts the judgement afresh.
TEST(Gauge, ADoorIsATopResultOnlyWhenEveryTapHitTheCentre) {
  struct Play {
    std::vector<float> taps;
    bool top;
  };
  const Play plays[] = {{{0, 0}, true}, {{0, 30}, false}, {{60}, false}, {{}, false}};
  for (const Play& play : plays) {
    OperationWorld world(EDoorType::Glass_Door);
    auto* gauge = world.Operation<SpeedOperation2>(EDoorType::Glass_Door);
    for (float angle : play.taps) {
      TapAt(world, *gauge, optest::kOperations + "Speed", angle);
      world.StepSeconds(1.5f);  // the rest after the tap
    }
    EXPECT_EQ(gauge->IsTopResult(), play.top) << play.taps.size() << " taps";
    world.operations->HideOperation();
    EXPECT_EQ(LevelModel::Instance().TopResultDoors, play.top ? 1 : 0);
    world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
    world.operations->ShowOperation(EDoorType::Glass_Door);
    EXPECT_FALSE(gauge->IsTopResult()) << "the next door has had no tap yet";
  }
}

TEST(Gauge, SpaceOrEnterTapsTheNeedleOnlyWhileItSwings) {
  for (Key key : {Key::Space, Key::Enter}) {
    OperationWorld world(EDoorType::Glass_Door);
    auto* gauge = world.Operation<SpeedOperation2>(EDoorType::Glass_Door);
    testsupport::UiKeys keys(world);
    ASSERT_TRUE(gauge->IsReady());
    keys.Press(key);
    EXPECT_EQ(world.events.speeds.size(), 1u);
    EXPECT_FALSE(gauge->IsReady());
    keys.Press(key);  // resting: the key is taken, and gives nothing
    EXPECT_EQ(world.events.speeds.size(), 1u);
    ASSERT_TRUE(world.StepUntil([&] { return gauge->IsReady(); }, 600));
    keys.Press(key);
    EXPECT_EQ(world.events.speeds.size(), 2u);
  }
}

}  // namespace
