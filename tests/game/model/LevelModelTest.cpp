// The level model's saved progress and the milestone events it sends, read back from the
// analytics event log as a player's device would keep it.
#include <gtest/gtest.h>

#include "game/config/DoorConfigDataMgr.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "platform/storage/Prefs.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

using flowtest::LoggedEvent;
using flowtest::Names;
using flowtest::ReadEventLog;

// Drives the level model through starts, failures and victories, then checks three results: the
// level config it picks, the values left in Prefs, and the events in the log. Launch prepares the
// tables, the services and a fresh model, and needs a living World around it. It is public and
// static because the launch test, which has no fixture, calls it for worlds of its own. Tests that
// need a certain save write Prefs first, then dispose of the model and fetch it again, since the
// saved index is read when a new model comes up.
class LevelModelTest : public ::testing::Test {
 public:
  // The world member is already built when this body runs. ASSERT_TRUE returns from the function
  // it stands in, which a constructor does not allow, so the steps sit in a void method.
  LevelModelTest() { Launch(); }

  // What the game does at start: tables, services, a model reading the saved progress.
  static void Launch() {
    ASSERT_TRUE(flowtest::LoadShippedTables());
    flowtest::ForgetRunState();
    flowtest::StartServices();
    // Model state outlives a single test, so the old model is dropped last, once the tables and
    // services that the next one relies on are there.
    LevelModel::Instance().Dispose();
  }

 protected:
  static std::vector<LoggedEvent> AppEvents() {
    std::vector<LoggedEvent> out;
    for (const LoggedEvent& e : ReadEventLog())
      if (e.kind == "app_event") out.push_back(e);
    return out;
  }

  testsupport::World world;
};

TEST_F(LevelModelTest, AFreshInstallStartsAtLevelOneAndSavesTheIndexOnlyWhenALevelIsPassed) {
  LevelModel& model = LevelModel::Instance();
  EXPECT_EQ(model.LevelIndex, 1);
  EXPECT_EQ(model.diamond, 0);
  ASSERT_TRUE(model.CurLevelConfig());
  EXPECT_EQ(model.CurLevelConfig()->Id, 1);

  model.LevelStart();
  model.LevelFailed();
  // A failed level must leave no key at all, not even one holding the unchanged index 1.
  EXPECT_FALSE(platform::Prefs::HasKey(LevelModel::levelIndexKey));
  model.LevelStart();
  model.LevelFinish();
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), 2);
  // The config for the new index is looked at after this call, which moves the model on to level
  // 2.
  model.LevelDataInit();
  EXPECT_EQ(model.CurLevelConfig()->Id, 2);

  model.SetScore(3, 2);
  model.SaveScore();
  // From a balance of 0, a score of 3 with 2 saves 6, their product.
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::LevelDiamondKey), 6);
}

TEST_F(LevelModelTest, LosingLevelThreeThenPlayingAgainIsAReplayAndWinningItSavesLevelFour) {
  platform::Prefs::SetInt(LevelModel::levelIndexKey, 3);
  LevelModel::Instance().Dispose();
  LevelModel& model = LevelModel::Instance();
  ASSERT_EQ(model.LevelIndex, 3);

  model.LevelStart();
  world.StepSeconds(4);
  model.LevelFailed();
  model.LevelDataInit();
  model.LevelStart();
  // The time counts from the second start: 12.9 s is reported as 12. Had the 4 s of the lost
  // attempt been included, 16.9 s would give 16.
  world.StepSeconds(12.9f);
  model.LevelFinish();

  std::vector<LoggedEvent> events = AppEvents();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].name, "level_start");
  EXPECT_EQ(events[1].name, "level_fail");
  EXPECT_EQ(events[2].name, "level_replay");
  EXPECT_EQ(events[3].name, "level_victor");
  // The victory too carries level 3, the level just played, although the saved index is 4 by then.
  for (const LoggedEvent& e : events) EXPECT_EQ(e.parameters["level_id"], "3") << e.name;
  // From the replay's play button, whole seconds, cut toward zero.
  EXPECT_EQ(events[3].parameters["level_time"], "12");
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), 4);

  std::vector<LoggedEvent> log = ReadEventLog();
  std::vector<std::string> statuses;
  for (const LoggedEvent& e : log)
    if (e.kind == "progression") statuses.push_back(e.name + " " + e.parameters["status"].get<std::string>());
  // The progression events do not tell a replay from a first try: both attempts log a plain start,
  // with the level number padded to three digits.
  EXPECT_EQ(statuses,
            (std::vector<std::string>{"level003 start", "level003 fail", "level003 start", "level003 complete"}));
}

TEST_F(LevelModelTest, ADamagedSaveBelowTheFirstLevelPlaysLevelOneAndSaysWhatItRead) {
  for (int stored : {-5, 0}) {
    // Cleared on each pass, so that the warning for -5 cannot stand in for the one expected for 0.
    world.Log().Clear();
    platform::Prefs::SetInt(LevelModel::levelIndexKey, stored);
    LevelModel::Instance().Dispose();
    LevelModel& model = LevelModel::Instance();
    EXPECT_EQ(model.LevelIndex, 1) << stored;
    ASSERT_TRUE(model.CurLevelConfig()) << stored;
    EXPECT_EQ(model.CurLevelConfig()->Id, 1);
    EXPECT_GT(model.CurLevelConfig()->Count(), 0);
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Warning, "saved level index " + std::to_string(stored)));
    EXPECT_FALSE(world.Log().Contains("no level to play"));

    // Passing it saves level 2 over the damaged value.
    model.LevelStart();
    model.LevelFinish();
    EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), 2);
  }
}

TEST_F(LevelModelTest, PassingTheLastConfiguredLevelGoesOnIntoTheCycleLevels) {
  // Levels count from 1, so the table's count is also the number of its last configured level.
  const int last = GameConfig::Get<LevelConfigDataMgr>()->Count();
  platform::Prefs::SetInt(LevelModel::levelIndexKey, last);
  LevelModel::Instance().Dispose();
  LevelModel& model = LevelModel::Instance();
  model.LevelStart();
  model.LevelFinish();
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), last + 1);
  model.LevelDataInit();
  ASSERT_TRUE(model.CurLevelConfig());
  EXPECT_TRUE(model.CurLevelConfig()->isCycle);
}

TEST_F(LevelModelTest, ALevelTheTableLacksIsLoggedOnceWithTheReason) {
  struct Case {
    std::vector<LevelConfigItem> rows;
    int savedIndex;
    const char* reason;
  };
  // Each row set fails in its own way: no rows at all, index 3 past two rows of which neither is a
  // cycle level, and index 2 falling in the gap between levels 1 and 3.
  const Case cases[] = {
      {{}, 1, "the level table is empty"},
      {{{1, 0, "1"}, {2, 0, "2"}}, 3, "the level table has no cycle level"},
      {{{1, 0, "1"}, {3, 1, "3"}}, 2, "the level table has no level 2"},
  };
  for (const Case& c : cases) {
    auto levels = std::make_shared<LevelConfigDataMgr>();
    std::vector<std::shared_ptr<const LevelConfigItem>> rows;
    for (const LevelConfigItem& row : c.rows) rows.push_back(std::make_shared<const LevelConfigItem>(row));
    levels->AddConfig(rows);
    GameConfig::RegConfigMgr<int, LevelConfigData>(levels);
    platform::Prefs::SetInt(LevelModel::levelIndexKey, c.savedIndex);
    LevelModel::Instance().Dispose();
    // The log is emptied after Dispose and before Instance builds the new model, so the single
    // error counted below comes from that model's search for its level.
    world.Log().Clear();
    EXPECT_FALSE(LevelModel::Instance().CurLevelConfig()) << c.reason;
    EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 1u) << c.reason;
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "no level to play at level index " +
                                                                    std::to_string(c.savedIndex) + ": " + c.reason));
  }
}

TEST_F(LevelModelTest, ARetryIsOnlyAReplayOfTheLevelThatFailed) {
  LevelModel& model = LevelModel::Instance();
  model.LevelStart();
  model.LevelFailed();
  // Level 1 failed, so a start at level 2 must be logged as level_start and not as level_replay.
  model.LevelIndex = 2;  // as if the saved index had moved on meanwhile
  model.LevelStart();
  EXPECT_EQ(AppEvents().back().name, "level_start");
}

TEST_F(LevelModelTest, AVictoryIsSentOncePerStart) {
  LevelModel& model = LevelModel::Instance();
  model.LevelFinish();  // never started: nothing to time
  model.LevelStart();
  world.Step();
  model.LevelFinish();
  // Goes to the recorder directly, past the model. The victory before it has used up the start, so
  // this one adds no event.
  GameDataRecorder::Instance().LevelVictor();
  EXPECT_EQ(Names(ReadEventLog(), "app_event"), (std::vector<std::string>{"level_start", "level_victor"}));
}

TEST(LaunchEventsTest, OnlyTheFirstLaunchOfAnInstallIsMarked) {
  // The folder is declared outside the loop so that it outlives both worlds; the second launch has
  // to find what the first one saved.
  testsupport::TempFolder save("doorrace-save-");
  testsupport::World::Options options;
  options.persistentFolder = save.Path();
  for (int run = 0; run < 2; ++run) {
    // Each launch of the game on the same device: a new engine over the same save folder.
    testsupport::World world(options);
    LevelModelTest::Launch();
    GameDataRecorder::Instance().GameStart();
    world.Step();
  }
  // Both worlds are gone by now, so the log is read by its full path in the save folder.
  std::vector<LoggedEvent> log = ReadEventLog(save.Path() + "/analytics/events.jsonl");
  EXPECT_EQ(Names(log, "design"), (std::vector<std::string>{"FirstAppLaunch", "AppLaunch", "AppLaunch"}));
  EXPECT_EQ(Names(log, "app_event"), (std::vector<std::string>{"game_start", "game_start"}));
}

TEST_F(LevelModelTest, TheChosenToolFitsOnlyTheDoorItOpens) {
  LevelModel& model = LevelModel::Instance();
  auto doors = GameConfig::Get<DoorConfigDataMgr>();
  auto tools = GameConfig::Get<WeaponConfigDataMgr>();
  EXPECT_FALSE(model.IsWeaponOk());  // no tool
  model.CurrDoorCfg = doors->GetConfig(EDoorType::Wood_Door);
  EXPECT_FALSE(model.IsWeaponOk());
  for (const auto& tool : tools->GetAllConfig()) {
    model.SetCurrWeaponCfg(tool);
    // Goes through every shipped tool, so exactly those made for the wooden door may pass.
    EXPECT_EQ(model.IsWeaponOk(), tool->Door == EDoorType::Wood_Door) << tool->Icon;
  }
}

TEST_F(LevelModelTest, DoorsOfTheLevelByPositionAndNothingOutsideIt) {
  LevelModel& model = LevelModel::Instance();
  const auto& level = *model.CurLevelConfig();
  ASSERT_GT(level.Count(), 0);
  for (int i = 0; i < level.Count(); ++i) {
    auto door = model.GetDoor(i);
    ASSERT_TRUE(door);
    EXPECT_EQ(static_cast<int>(door->Id), level.Doors[static_cast<size_t>(i)]);
  }
  // Valid positions run from 0 to Count() - 1, which makes Count() itself the first one outside.
  EXPECT_EQ(model.GetDoor(level.Count()), nullptr);
  EXPECT_EQ(model.GetDoor(-1), nullptr);
}

}  // namespace
