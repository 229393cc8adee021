// The best bot at each operation on the real level panel: it reads the screen and works the
// operation with its finger through the event system, and gets the result a good player gets,
// about as fast.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/ScreenReader.h"
#include "tests/game/ui/operations/OperationWorld.h"

namespace {

// Frames of bot play until `done` or `seconds` of game time; answers the seconds it took.
template <class Done>
float PlayUntil(optest::OperationWorld& world, Done done, float seconds) {
  ScreenReader screen;
  AutoplayBot bot(world.GetEngine(), screen, BotStyle::Best);
  screen.Update();
  int frames = 0;
  for (; frames < static_cast<int>(seconds * 60) && !done(); ++frames) {
    bot.Frame();
    world.Step();
    screen.Update();
  }
  return static_cast<float>(frames) / 60.0f;
}

TEST(BotOperations, TapsBothGaugesInTheGreenCentre) {
  for (EDoorType type : {EDoorType::Glass_Door, EDoorType::Brick_Wall}) {
    optest::OperationWorld world(type);
    float took = PlayUntil(
        world, [&] { return world.events.speeds.size() >= 5; }, 10);
    ASSERT_GE(world.events.speeds.size(), 5u);
    std::printf("five taps in %.2f s\n", took);
    int best = type == EDoorType::Glass_Door ? 3 : 100;
    for (int v : world.events.speeds) EXPECT_EQ(v, best);
  }
}

TEST(BotOperations, OpensTheLockWithinASecond) {
  optest::OperationWorld world(EDoorType::Security_Door);
  float took = PlayUntil(
      world, [&] { return world.events.Count(EventDefine::LevelOperationUnlockEvent) > 0; }, 5);
  EXPECT_EQ(world.events.Count(EventDefine::LevelOperationUnlockEvent), 1u);
  EXPECT_LE(took, 1.0f);
  std::printf("lock opened in %.2f s\n", took);
}

TEST(BotOperations, KeepsTheDialUpright) {
  optest::OperationWorld world(EDoorType::Wood_Door);
  PlayUntil(
      world, [] { return false; }, 6);
  // Left alone it would have drifted to its end (64°) long ago; a good player never lets it
  // leave the ±7° window.
  for (bool aligned : world.events.aligned) EXPECT_TRUE(aligned);
  EXPECT_LT(std::fabs(ScreenReader().DialPointerAngle()), 7.0f);
}

// Each slide-in draws a new code.
TEST(BotOperations, SetsThePasswordFasterThanAGoodPlayer) {
  optest::OperationWorld world(EDoorType::Password_Door);
  for (size_t code = 1; code <= 4; ++code) {
    if (code > 1) {
      world.operations->HideOperation();
      world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
      world.operations->ShowOperation(EDoorType::Password_Door);
      world.StepSeconds(BaseOperation::kSlideSeconds + 0.05f);
    }
    float took = PlayUntil(
        world, [&] { return world.events.Count(EventDefine::LevelOperationPasswordEvent) >= code; }, 10);
    EXPECT_EQ(world.events.Count(EventDefine::LevelOperationPasswordEvent), code);
    EXPECT_LE(took, 3 * 0.8f) << "code " << code;  // the balance model's good player: 0.8 s a wheel
    std::printf("password set in %.2f s\n", took);
  }
}

}  // namespace
