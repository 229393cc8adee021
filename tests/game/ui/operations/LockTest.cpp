// The lock on the level panel: where the board starts, what a release snaps to and when the lock
// opens, and the cylinder's clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/ui/LockOperation.h"
#include "game/ui/OperationAngles.h"
#include "platform/ui/UiLocator.h"
#include "tests/game/ui/operations/OperationWorld.h"
#include "tests/support/UiKeys.h"

using namespace platform;
using optest::OperationWorld;

namespace {

const std::string kTouch = optest::kOperations + "Lock/Touch";

float Angle(const RectTransform& disc) { return NormalizedAngle(disc.LocalEulerAngles().z); }

size_t LightClicks(screentest::ScreenWorld& world) {
  size_t n = 0;
  for (const auto& r : world.Haptics().Requests())
    n += r.kind == HapticRequest::Kind::Impact && r.impact == HapticImpact::Light;
  return n;
}

// Drags sideways from the touch area's centre by dx pixels (half a degree each) and holds there.
void DragBy(OperationWorld& world, float dx, int steps = 12, float fromX = -1) {
  Vector2 at = testsupport::UiPointer::ScreenPointOf(kTouch);
  if (fromX >= 0) at.x = fromX;
  world.finger.Press(at);
  for (int i = 1; i <= steps; ++i)
    world.finger.MoveTo({at.x + dx * static_cast<float>(i) / static_cast<float>(steps), at.y});
}

TEST(Lock, TheBoardStartsAtLeastTwoStepsFromUprightEitherWay) {
  OperationWorld world(EDoorType::Security_Door);
  auto* lock = world.Operation<LockOperation>(EDoorType::Security_Door);
  std::set<int> starts;
  for (int show = 0; show < 60; ++show) {
    lock->Hide();
    lock->SlideShow();
    float board = Angle(*lock->Board());
    int steps = static_cast<int>(std::lround(board / 30));
    EXPECT_NEAR(board, steps * 30.0f, 1e-3f);
    EXPECT_GE(std::abs(steps), 2) << board;
    EXPECT_LE(std::abs(steps), 6) << board;
    EXPECT_NEAR(Angle(*lock->Cylinder()), 0, 1e-3f);
    starts.insert(steps == 6 ? -6 : steps);  // -180° reads back as 180°
  }
  EXPECT_GE(starts.size(), 6u) << "the starts vary";
}

// Turns the board the shorter way from where it stands to `board` (read in [0, 360)) with one
// drag and answers the turn in degrees; the finger stays down.
float DragBoardTo(OperationWorld& world, LockOperation& lock, float board) {
  float turn = std::remainder(Angle(*lock.Board()) - board, 360.0f);
  DragBy(world, 2 * turn);
  return turn;
}

struct ReleaseCase {
  float board;    // where the drag leaves the board, in [0, 360)
  float snapped;  // where the release snaps it
  bool opens;
};

TEST(Lock, AReleaseSnapsBothDiscsDownToTheirStepAndUprightOpens) {
  const ReleaseCase cases[] = {{29.5f, 0, true}, {30, 30, false}, {359, 330, false}, {0.2f, 0, true}};
  for (const ReleaseCase& c : cases) {
    OperationWorld world(EDoorType::Security_Door);
    auto* lock = world.Operation<LockOperation>(EDoorType::Security_Door);
    float turn = DragBoardTo(world, *lock, c.board);
    ASSERT_NEAR(std::fmod(lock->Board()->LocalEulerAngles().z + 360, 360), c.board, 1e-2f) << "dragged to " << c.board;
    EXPECT_NEAR(Angle(*lock->Cylinder()), NormalizedAngle(std::fmod(-turn + 720, 360)), 1e-2f) << "both turn together";
    world.finger.Release();
    world.StepSeconds(0.12f);
    EXPECT_NEAR(std::fmod(lock->Board()->LocalEulerAngles().z + 360.0001f, 360), c.snapped, 1e-2f) << c.board;
    float cylinder = std::fmod(lock->Cylinder()->LocalEulerAngles().z + 360.0001f, 360);
    EXPECT_NEAR(std::fmod(cylinder, 30), 0, 1e-2f) << "the cylinder snaps to a step too";
    EXPECT_EQ(world.events.Count(EventDefine::LevelOperationUnlockEvent), 0u) << "not before 0.15 s";
    world.StepSeconds(0.06f);
    EXPECT_EQ(world.events.Count(EventDefine::LevelOperationUnlockEvent), c.opens ? 1u : 0u) << c.board;
    bool continuous = !world.Haptics().Requests().empty() &&
                      world.Haptics().Requests().back().kind == HapticRequest::Kind::Continuous;
    EXPECT_EQ(continuous, c.opens) << "opening vibrates";
  }
}

// The face draws the arc in which a release opens the lock: a wedge turning about the face's
// centre, its middle at the window's turn and its sides 15° either way (the dial's window art,
// stretched: 32.4 of its 38.5 half-width over 264 of its 274 height).
TEST(Lock, TheArcDrawnOnTheFaceIsWhereAReleaseOpens) {
  float middle = 0, half = 0;
  {
    OperationWorld world(EDoorType::Security_Door);
    auto* arc = platform::UiLocator::Find(optest::kOperations + "Lock/Window");
    ASSERT_TRUE(arc);
    middle = Angle(*arc);
    half = std::atan2(arc->SizeDelta().x / 2 * 32.4f / 38.5f, arc->SizeDelta().y * 264 / 274) * 180 / 3.14159265f;
  }
  EXPECT_NEAR(middle - half, 0, 0.5f) << "from upright";
  EXPECT_NEAR(middle + half, 30, 0.5f) << "to the next step";
  for (float release : {-2.5f, 0.0f, 15.0f, 29.5f}) {
    OperationWorld world(EDoorType::Security_Door);
    auto* lock = world.Operation<LockOperation>(EDoorType::Security_Door);
    DragBoardTo(world, *lock, std::fmod(release + 360, 360));
    world.finger.Release();
    world.StepSeconds(0.2f);
    const bool drawnInside = release >= middle - half - 0.5f && release < middle + half;
    EXPECT_EQ(world.events.Count(EventDefine::LevelOperationUnlockEvent), drawnInside ? 1u : 0u) << release;
  }
}

// A release that does not open shakes the lock sideways, and it comes back to rest.
TEST(Lock, AFailedReleaseShakesTheLock) {
  OperationWorld world(EDoorType::Security_Door);
  auto* lock = world.Operation<LockOperation>(EDoorType::Security_Door);
  const float rest = lock->UIRectTransform()->AnchoredPosition().x;
  DragBoardTo(world, *lock, 45);
  world.finger.Release();
  world.StepSeconds(0.25f);
  EXPECT_EQ(world.events.Count(EventDefine::LevelOperationUnlockEvent), 0u);
  EXPECT_GT(std::fabs(lock->UIRectTransform()->AnchoredPosition().x - rest), 1.0f) << "shaking";
  world.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(lock->UIRectTransform()->AnchoredPosition().x, rest);
}

TEST(Lock, AReleaseWithoutADragAtTheStartDoesNotOpen) {
  OperationWorld world(EDoorType::Security_Door);
  world.finger.TapOn(kTouch);
  world.StepSeconds(0.3f);
  EXPECT_EQ(world.events.Count(EventDefine::LevelOperationUnlockEvent), 0u);
}

TEST(Lock, AFullTurnOfTheCylinderClicksTwelveTimesAndASmallOneNone) {
  OperationWorld world(EDoorType::Security_Door);
  size_t before = LightClicks(world);
  DragBy(world, -20);  // 10° anticlockwise: still the first step
  world.finger.Release();
  world.StepSeconds(0.2f);
  EXPECT_EQ(LightClicks(world), before);
  DragBy(world, 720, 72, 15);  // the touch area spans the screen's width
  EXPECT_EQ(LightClicks(world), before + 12);
  world.finger.Release();
}

// Opened on the first release is the lock's top result; a release that left it shut spoils it.
TEST(Lock, OnlyALockOpenedOnTheFirstReleaseIsATopResult) {
  for (bool missFirst : {false, true}) {
    OperationWorld world(EDoorType::Security_Door);
    auto* lock = world.Operation<LockOperation>(EDoorType::Security_Door);
    if (missFirst) {
      DragBy(world, 2 * 30.0f);  // one step further away
      world.finger.Release();
      world.StepSeconds(0.3f);
      EXPECT_FALSE(lock->IsTopResult());
    }
    DragBy(world, 2 * std::remainder(Angle(*lock->Board()), 360.0f));
    world.finger.Release();
    world.StepSeconds(0.3f);
    ASSERT_EQ(world.events.Count(EventDefine::LevelOperationUnlockEvent), 1u);
    EXPECT_EQ(lock->IsTopResult(), !missFirst);
  }
}

TEST(Lock, TheArrowsTurnItAsADragThatWayAndLettingGoReleasesIt) {
  OperationWorld world(EDoorType::Security_Door);
  auto* lock = world.Operation<LockOperation>(EDoorType::Security_Door);
  testsupport::UiKeys keys(world);
  // Right turns clockwise (the angle falls) at a steady speed; stop half a step past upright on
  // the near side, so that the release snaps it upright.
  float board = Angle(*lock->Board());
  Key way = board > 0 ? Key::Right : Key::Left;
  float turn = std::fabs(board) + (board > 0 ? -15.0f : 15.0f);
  keys.Down(way);
  EXPECT_NE(Angle(*lock->Board()), board) << "it turns from the frame the key goes down";
  world.StepSeconds(turn / LockOperation::kKeyDegreesPerSecond - 2.0f / 60);
  EXPECT_EQ(world.events.Count(EventDefine::LevelOperationUnlockEvent), 0u) << "held, it is not released";
  keys.Up(way);
  world.StepSeconds(0.4f);
  EXPECT_NEAR(Angle(*lock->Board()), 0, 1e-3f);
  EXPECT_EQ(world.events.Count(EventDefine::LevelOperationUnlockEvent), 1u);
}

}  // namespace
