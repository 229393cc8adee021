// The whole game from the first scene, played by a bot (the best one unless told) through the
// real frame loop and the real panels, with a chosen level and diamond count saved beforehand (and
// whatever else `saved` stores): the suites of the award and of the ads in play start here.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "framework/FrameworkComponents.h"
#include "framework/sdk/AdConfigModel.h"
#include "game/GameComponents.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/ScreenReader.h"
#include "platform/storage/Prefs.h"
#include "platform/tasks/Task.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/UiPointer.h"
#include "tests/support/World.h"

namespace flowtest {

// A bot's game runs as the runner runs it: each frame waits for its workers, so a panel or an
// asset read on a worker comes on the same frame however busy the machine is, and a limit in game
// time means the same on every machine. The lock is set for the whole process before its first
// test, since it must be on before the first task.
struct WorkersLockedToFrames : ::testing::Environment {
  void SetUp() override {
    platform::Task::SetMainThread();
    platform::Task::LockToFrames();
  }
};
inline const auto* const kWorkersLocked = ::testing::AddGlobalTestEnvironment(new WorkersLockedToFrames);

class BotPlay {
 public:
  BotPlay(int levelIndex, int diamonds, BotStyle style = BotStyle::Best) : BotPlay(levelIndex, diamonds, {}, style) {}
  BotPlay(int levelIndex, int diamonds, const std::function<void()>& saved, BotStyle style = BotStyle::Best)
      : BotPlay(
            testsupport::World::Options{},
            [=] {
              platform::Prefs::SetInt(LevelModel::levelIndexKey, levelIndex);
              platform::Prefs::SetInt(LevelModel::LevelDiamondKey, diamonds);
              if (saved) saved();
            },
            style) {}

  // A launch of the game over the save folder of `options` (a fresh one unless it names one), with
  // what it holds, or what `save` stores there first.
  explicit BotPlay(testsupport::World::Options options, const std::function<void()>& save = {},
                   BotStyle style = BotStyle::Best)
      : world(std::move(options)), bot(world.GetEngine(), screen, style) {
    qlFW::RegisterFrameworkComponents();
    RegisterGameComponents();
    ForgetRunState();
    StartServices();
    if (save) save();
    LevelModel::Instance().Dispose();
    qlFW::SDK::AdConfigModel::Instance().Dispose();
    world.Scenes().LoadScene("Start");
    EXPECT_TRUE(world.StepUntilAnswered([] { return IsOpen(kStartPanel); }));
  }

  // Bot frames until `done` holds after a frame, or the game-time limit passes; answers `done`.
  template <class Done>
  bool PlayUntil(Done done, float seconds = 120) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      bot.Frame();
      world.Step();
      screen.Update();
      if (done()) return true;
    }
    return false;
  }

  bool PlayToWinPanel() {
    return PlayUntil([this] { return screen.WinContinueReady(); });
  }

  testsupport::World world;
  ScreenReader screen;
  AutoplayBot bot;
  // For what a test presses itself, between the bot's frames.
  testsupport::UiPointer finger{world};
};

}  // namespace flowtest
