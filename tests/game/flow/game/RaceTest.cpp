// The race decided at the end point through the real frame loop: the level scene's pieces (the
// track, both roles, the tuning) built as the level scene carries them, the UI root with the
// framework started as the first scene does, the flow controller and the level controller on
// top, and the finger on the real panels. Who touches the end point first wins; the loser plays
// its loss; the result panel follows the winner's walk onto the platform (a winning rival's
// after a moment of cheering); a second contact changes nothing; the result panel's continue
// leads to the next level or the same one again.
#include <gtest/gtest.h>

#include "framework/qlFWStart.h"
#include "game/flow/GameMain.h"
#include "game/flow/GamePlay.h"
#include "game/flow/TuningEdits.h"
#include "game/model/EventDefine.h"
#include "game/track/LevelRoadMgr.h"
#include "platform/assets/ResourceStore.h"
#include "platform/input/Input.h"
#include "platform/storage/Prefs.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/game/roles/RoleFixtures.h"
#include "tests/support/UiPointer.h"

namespace {

using namespace rolestest;
using namespace flowtest;
using platform::SceneObject;
using platform::Vector3;

// Records the game's untyped events in the order they are raised.
class EventRecorder {
 public:
  EventRecorder() {
    for (const char* name : kNames) {
      actions.emplace_back([this, name] { heard.push_back(name); });
      qlFW::EventManager::Instance().RegisterEvent(name, actions.back());
    }
  }
  ~EventRecorder() {
    for (size_t i = 0; i < actions.size(); ++i) qlFW::EventManager::Instance().RemoveEvent(kNames[i], actions[i]);
  }
  std::vector<std::string> heard;

 private:
  static constexpr const char* kNames[] = {EventDefine::LevelNewGameEvent, EventDefine::LevelGamePlayEvent,
                                           EventDefine::LevelGameLoseEvent, EventDefine::LevelArrivedEndPosEvent};
  std::vector<platform::Action<>> actions;
};

class RaceTest : public ::testing::Test {
 protected:
  // A level without doors, so the race is decided by the roles' speeds alone.
  RaceTest() {
    flowtest::ForgetRunState();
    flowtest::StartServices();
    InstallConfig(DefaultDoors(), DefaultDamages(), {{}, {}});
    LevelModel::Instance().Dispose();
  }

  void BuildLevel(float playerSpeed, float npcSpeed) {
    platform::ResourceStore::Current().Load<platform::Template>("UI/UIRoot")->Instantiate();
    SceneObject::Create("Boot")->AddComponent<qlFWStart>()->Init({});
    world.Spawn<LevelPlayerRoleV2>(R"({"name": "Player", "transform": {"position": [3, 0, 10]}, "components": [)" +
                                       RoleComponents("LevelPlayerRoleV2", playerSpeed, true) + R"(], "children": [)" +
                                       ModelJson("Model") + ", " + Node("other", Node("query")) + ", " + Node("Sign") +
                                       "]}",
                                   "Roles/Player.json");
    world.Spawn<LevelNpcRoleV2>(
        R"({"name": "Npc", "transform": {"position": [-2, 0, 20]}, "components": [{"type": "LevelNpcRandom"}, )" +
            RoleComponents("LevelNpcRoleV2", npcSpeed, false) + R"(], "children": [)" + ModelJson("Rival1") + "]}",
        "Roles/Npc.json");
    SceneObject* game = SceneObject::Create("GameMain");
    game->AddComponent<GameMain>();
    gamePlay = game->AddComponent<GamePlay>();
    ParseTemplate("Env/Track.json", TrackJson())->Instantiate();
  }

  Vector3 EndPos() const { return LevelRoadMgr::Instance->endPlatformPoint->Position(); }
  static bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }

  // From the start panel's play button to the end of the race.
  void Race() {
    ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kStartPanel); }));
    finger.TapOn(kPlayButton);
    ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kLevelPanel); }));
    ASSERT_TRUE(world.StepUntil([&] { return gamePlay->IsLevelFinsh(); }, 60 * 20));
  }
  static std::vector<std::string> AppEvents() { return Names(ReadEventLog(), "app_event"); }

  RoleWorld world;
  testsupport::UiPointer finger{world};
  EventRecorder events;
  GamePlay* gamePlay = nullptr;
};

TEST_F(RaceTest, ANewGamePutsBothRolesOnTheStartLineAndClearsTheTool) {
  BuildLevel(5, 6.5f);
  LevelModel::Instance().SetCurrWeaponCfg(GameConfig::Get<WeaponConfigDataMgr>()->GetConfig(2));
  world.Step();  // the flow controller's first frame raises the new game
  EXPECT_EQ(events.heard, std::vector<std::string>{EventDefine::LevelNewGameEvent});
  EXPECT_TRUE(Near(gamePlay->Player()->GetTransform().Position(), {0, 0, 0}));
  EXPECT_TRUE(Near(gamePlay->Npc()->GetTransform().Position(), {-8, 0, 0}));
  EXPECT_EQ(LevelModel::Instance().CurrWeaponCfg(), nullptr);
}

TEST_F(RaceTest, TheRivalFirstAtTheEndIsALossRaisedAtOnceWithTheLosePanelAfterItsArrival) {
  BuildLevel(5, 6.5f);
  ASSERT_NO_FATAL_FAILURE(Race());
  // The loss is raised at the rival's contact, while the level panel is still up.
  EXPECT_EQ(events.heard, (std::vector<std::string>{EventDefine::LevelNewGameEvent, EventDefine::LevelGamePlayEvent,
                                                    EventDefine::LevelGameLoseEvent}));
  EXPECT_TRUE(IsOpen(kLevelPanel));
  EXPECT_FALSE(IsOpen(kLosePanel));
  ASSERT_TRUE(world.StepUntil([&] { return events.heard.size() == 4; }, 60 * 5));
  EXPECT_EQ(events.heard.back(), EventDefine::LevelArrivedEndPosEvent);
  EXPECT_TRUE(Near(gamePlay->Npc()->GetTransform().Position(), EndPos()));
  EXPECT_LT(gamePlay->Player()->GetTransform().Position().z, EndPos().z);
  // The rival cheers on the platform a moment before the lose panel takes the screen.
  world.StepSeconds(GamePlay::kRivalCheerSeconds - 0.1f);
  EXPECT_TRUE(IsOpen(kLevelPanel));
  EXPECT_FALSE(IsOpen(kLosePanel));
  world.StepSeconds(0.15f);
  EXPECT_FALSE(IsOpen(kLevelPanel));
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kLosePanel); }));

  // Its continue plays the same level again, counted as failed.
  ASSERT_TRUE(world.StepUntil([] { return ButtonReady(kLoseContinue); }, 60 * 5));
  finger.TapOn(kLoseContinue);
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kStartPanel); }));
  EXPECT_FALSE(IsOpen(kLosePanel));
  EXPECT_EQ(events.heard.back(), EventDefine::LevelNewGameEvent);
  EXPECT_EQ(LevelModel::Instance().LevelIndex, 1);
  EXPECT_EQ(AppEvents(), (std::vector<std::string>{"game_start", "level_start", "level_fail"}));
  EXPECT_TRUE(Near(gamePlay->Player()->GetTransform().Position(), {0, 0, 0}));
  EXPECT_TRUE(Near(gamePlay->Npc()->GetTransform().Position(), {-8, 0, 0}));
}

TEST_F(RaceTest, LeavingTheLevelWhileTheRivalCheersBringsNoLosePanelAfterwards) {
  BuildLevel(5, 6.5f);
  ASSERT_NO_FATAL_FAILURE(Race());
  ASSERT_TRUE(world.StepUntil([&] { return events.heard.size() == 4; }, 60 * 5));
  finger.TapOn(kReturnButton);
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kStartPanel); }));
  world.StepSeconds(GamePlay::kRivalCheerSeconds + 0.5f);
  EXPECT_FALSE(IsOpen(kLosePanel));
  EXPECT_TRUE(IsOpen(kStartPanel));
  EXPECT_EQ(AppEvents(), (std::vector<std::string>{"game_start", "level_start", "level_fail"}));
}

TEST_F(RaceTest, ThePlayerFirstAtTheEndWinsWithoutALossEventAndALaterContactChangesNothing) {
  BuildLevel(9, 3);
  bool winPanelAtArrival = true;
  ScopedHandler onArrival(EventDefine::LevelArrivedEndPosEvent, [&] { winPanelAtArrival = IsOpen(kWinPanel); });
  ASSERT_NO_FATAL_FAILURE(Race());
  EXPECT_EQ(events.heard, (std::vector<std::string>{EventDefine::LevelNewGameEvent, EventDefine::LevelGamePlayEvent}));
  ASSERT_TRUE(world.StepUntil([&] { return events.heard.size() == 3; }, 60 * 5));
  EXPECT_EQ(events.heard.back(), EventDefine::LevelArrivedEndPosEvent);
  EXPECT_FALSE(winPanelAtArrival) << "the arrival is raised before the win panel is asked for";
  EXPECT_TRUE(Near(gamePlay->Player()->GetTransform().Position(), EndPos()));
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kWinPanel); }));
  EXPECT_FALSE(IsOpen(kLevelPanel));
  // The award is booked as the panel opens: a level without doors is worth the first base.
  world.Step();
  EXPECT_EQ(LevelModel::Instance().diamond, TuningDefaults::AwardBase);
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::LevelDiamondKey, 0), TuningDefaults::AwardBase);

  // The rival reaches its end point after all: it has lost, and nothing more happens.
  SceneObject* npcFinish = world.Scenes().Find("Track/NpcRoad/End/FinishLine");
  ASSERT_TRUE(npcFinish);
  int npcContacts = 0;
  gamePlay->Npc()->OnHitEndPoint += platform::Action<>([&] { ++npcContacts; });
  gamePlay->Npc()->GetTransform().SetPosition(npcFinish->GetTransform().Position());
  world.StepSeconds(1);
  EXPECT_EQ(npcContacts, 1);
  EXPECT_EQ(events.heard.size(), 3u);
  EXPECT_TRUE(Near(gamePlay->Player()->GetTransform().Position(), EndPos()));
  EXPECT_TRUE(IsOpen(kWinPanel));

  // Its continue saves the next level and brings the start panel back for it.
  ASSERT_TRUE(world.StepUntil([] { return ButtonReady(kWinContinue); }, 60 * 5));
  finger.TapOn(kWinContinue);
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kStartPanel); }));
  EXPECT_FALSE(IsOpen(kWinPanel));
  EXPECT_EQ(LevelModel::Instance().LevelIndex, 2);
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), 2);
  EXPECT_EQ(AppEvents(), (std::vector<std::string>{"game_start", "level_start", "level_victor"}));
  EXPECT_EQ(events.heard.back(), EventDefine::LevelNewGameEvent);
}

// The debug view's edits, as the runner hands them on: notes of the input, each applied at the
// start of the next frame. Slowed down before the start, the rival that would win loses.
TEST_F(RaceTest, ATuningEditNotedBeforeTheStartTurnsTheRace) {
  BuildLevel(5, 6.5f);
  platform::Input& input = world.GetEngine().Service<platform::Input>();
  input.SetNoteReader([](const std::string& edit) { TuningEdits::Apply(edit); });
  ASSERT_TRUE(world.StepUntilAnswered([] { return IsOpen(kStartPanel); }));
  input.PushNote(TuningEdits::Line("rival.speed", 2));
  input.PushNote(TuningEdits::Line("player.speed", 8));
  world.Step();
  EXPECT_EQ(TuningEdits::Current("rival.speed"), 2.0f);
  EXPECT_EQ(TuningEdits::Current("player.speed"), 8.0f);
  ASSERT_NO_FATAL_FAILURE(Race());
  EXPECT_EQ(events.heard, (std::vector<std::string>{EventDefine::LevelNewGameEvent, EventDefine::LevelGamePlayEvent}))
      << "the player won: no loss";
  input.SetNoteReader({});
}

// Every value the view offers reads back what an edit set, within its range; a line that names
// nothing or carries no number changes nothing and says so.
TEST_F(RaceTest, EachTuningValueTakesAnEditAndABadLineIsRefused) {
  BuildLevel(5, 6.5f);
  world.Step();
  for (const TuningValue& value : TuningEdits::Values()) {
    ASSERT_TRUE(TuningEdits::Current(value.name)) << value.name;
    const float wanted = value.whole ? 3 : (value.min + value.max) / 3;
    EXPECT_TRUE(TuningEdits::Apply(TuningEdits::Line(value.name, wanted))) << value.name;
    EXPECT_NEAR(*TuningEdits::Current(value.name), value.whole ? 3.0f : wanted, 1e-4f) << value.name;
    EXPECT_TRUE(TuningEdits::Apply(TuningEdits::Line(value.name, value.max * 10))) << value.name;
    EXPECT_EQ(*TuningEdits::Current(value.name), value.max) << value.name << " stays within its range";
  }
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), 9999) << "the level jump is saved";
  for (const char* bad : {"rival.fly 3", "rival.speed", "rival.speed fast", "rival.speed 3x", ""})
    EXPECT_FALSE(TuningEdits::Apply(bad)) << bad;
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Warning, "tuning edit 'rival.fly 3'"));
}

}  // namespace
