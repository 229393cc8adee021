// The balance model's rival against the real one: with its thinking time fixed, an idle race (the
// player never works a door) ends when the rival reaches the end, at the time the model gives.
#include <gtest/gtest.h>

#include "game/config/GameConfig.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/model/EventDefine.h"
#include "game/model/SimpleConfig.h"
#include "platform/core/Time.h"
#include "tests/game/flow/game/BotPlay.h"
#include "tools/levelsim/RaceModel.h"

namespace {

TEST(RivalTiming, AnIdleRaceEndsWhenTheModelSaysTheRivalArrives) {
  constexpr float kThinking = 3;
  for (int level : {4, 5, 6}) {  // every door kind, and every damage rule, among them
    flowtest::BotPlay play(level, 0, BotStyle::Idle);
    ASSERT_TRUE(SimpleConfig::Instance);
    SimpleConfig::Instance->NpcWaitMin = SimpleConfig::Instance->NpcWaitMax = kThinking;
    float started = -1, lost = -1;
    flowtest::ScopedHandler start(EventDefine::LevelGamePlayEvent, [&] { started = platform::Time::TimeSinceStart(); });
    flowtest::ScopedHandler lose(EventDefine::LevelGameLoseEvent, [&] { lost = platform::Time::TimeSinceStart(); });
    ASSERT_TRUE(play.PlayUntil([&] { return lost >= 0; }));
    ASSERT_GE(started, 0);

    auto config = GameConfig::Get<LevelConfigDataMgr>()->GetConfig(level);
    RaceModel model(*GameConfig::Get<DoorConfigDataMgr>(), *GameConfig::Get<DamageConfigDataMgr>());
    std::string problem;
    std::optional<LevelTimes> times = model.Level(*config, problem);
    ASSERT_TRUE(times) << problem;
    const double expected = times->rival.min + config->Count() * (kThinking - TuningDefaults::NpcWaitMin);
    // A few frames either way: each door's contact, timers and the end point land on frames.
    EXPECT_NEAR(lost - started, expected, 0.1 * config->Count() + 0.1) << "level " << level;
  }
}

}  // namespace
