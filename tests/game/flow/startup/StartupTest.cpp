// The start-up through the real frame loop: the first scene, the framework, the tables, the
// background load of the level scene behind the load panel, and the level scene's first frame.
// And a start-up over damaged tables: no level, the load panel saying which files, the headless
// runner ending with status 2, the saved progress as it was.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "framework/FrameworkComponents.h"
#include "framework/qlFWStart.h"
#include "framework/ui/UIManager.h"
#include "game/GameComponents.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/config/tables/LevelConfig.h"
#include "game/flow/GameMain.h"
#include "game/flow/GameStart.h"
#include "game/flow/StartupStatus.h"
#include "game/model/EventDefine.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/UIMaker.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace {

using platform::SceneObject;

void RegisterEverything() {
  qlFW::RegisterFrameworkComponents();
  RegisterGameComponents();
}

LoadPanel* OpenLoadPanel() {
  qlFW::PanelBase* panel = nullptr;
  return UIMaker::Instance().TryGetExistPanel(EUIName::Load, panel) ? dynamic_cast<LoadPanel*>(panel) : nullptr;
}

std::vector<std::string> PersistentRootNames(testsupport::World& world) {
  std::vector<std::string> names;
  for (SceneObject* root : world.Scenes().PersistentScene().RootObjects()) names.push_back(root->Name());
  return names;
}

struct RunnerResult {
  int status = -1;     // the exit status; -1 when it did not exit normally
  std::string errors;  // what it wrote on standard error
};

// The game's runner, built beside this suite, with these arguments.
RunnerResult RunRunner(const std::string& arguments) {
  const std::string runner = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "doorrace").string();
  RunnerResult result;
  EXPECT_TRUE(std::filesystem::exists(runner)) << runner << " is built with the suite";
  FILE* pipe = popen(("'" + runner + "' " + arguments + " 2>&1 >/dev/null").c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.errors.append(buffer, n);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    RegisterEverything();
    flowtest::ForgetRunState();
    flowtest::StartServices();
  }
  testsupport::World world;
};

TEST_F(StartupTest, TheStartUpRunsInItsOrderAndTheLevelSceneTakesOverBehindTheLoadPanel) {
  struct AtNewGame {
    int count = 0;
    bool gameMainUp = false;
    bool loadPanelUp = false;  // open, or still opening
    bool startPanelAsked = false;
    std::vector<std::string> eventsSent;
  } atNewGame;
  flowtest::ScopedHandler onNewGame(EventDefine::LevelNewGameEvent, [&] {
    ++atNewGame.count;
    atNewGame.gameMainUp = GameMain::Instance() != nullptr;
    atNewGame.loadPanelUp = UIMaker::Instance().IsExistPanel(EUIName::Load);
    atNewGame.startPanelAsked = UIMaker::Instance().IsExistPanel(EUIName::Start);
    for (const auto& e : flowtest::ReadEventLog()) atNewGame.eventsSent.push_back(e.name);
  });

  world.Scenes().LoadScene("Start");
  ASSERT_TRUE(world.StepUntilAnswered([&] { return world.Scenes().Find("GameStart") != nullptr; }));
  EXPECT_EQ(platform::Device::TargetFrameRate(), 60);
  EXPECT_EQ(platform::Device::SleepTimeout(), -1);
  // The framework came up in its order: the UI root kept, then the pump, localisation, the
  // template loader, the sound manager.
  std::vector<std::string> roots = PersistentRootNames(world);
  std::vector<std::string> framework;
  for (const std::string& name : roots)
    if (name == "UIRoot" || name == "qlFWBase" || name == "LanguageManager" || name == "TemplateLoader" ||
        name == "SoundVibrationManager")
      framework.push_back(name);
  EXPECT_EQ(framework, (std::vector<std::string>{"UIRoot", "qlFWBase", "LanguageManager", "TemplateLoader",
                                                 "SoundVibrationManager"}));
  ASSERT_TRUE(world.Scenes().Find("UIRoot")->GetComponent<qlFW::UIManager>());

  // Frame by frame until the level scene is up: the tables are in before the load panel is asked
  // for over the first scene, and activation is let in only once the load stands at 0.9 (where it
  // waits until allowed).
  bool loadPanelOverFirstScene = false;
  bool panelBeforeTables = false;
  bool activatedEarly = false;
  std::shared_ptr<platform::SceneLoadOperation> load;
  ASSERT_TRUE(world.StepUntilAnswered([&] {
    const bool tables = GameConfig::Get<LevelConfigDataMgr>() && GameConfig::Get<LevelConfigDataMgr>()->Count() > 0;
    const bool panel = UIMaker::Instance().IsExistPanel(EUIName::Load);
    if (panel && !tables) panelBeforeTables = true;
    if (panel && world.Scenes().ActiveScene().Name() == "Start") loadPanelOverFirstScene = true;
    if (SceneObject* start = world.Scenes().Find("GameStart"))
      load = start->GetComponent<GameStart>()->AsyncOperation();
    if (load && !load->IsDone() && load->AllowSceneActivation() && load->Progress() < 0.9f) activatedEarly = true;
    return GameMain::Instance() != nullptr;
  }));
  EXPECT_TRUE(loadPanelOverFirstScene);
  EXPECT_FALSE(panelBeforeTables);
  EXPECT_EQ(LevelConfigMgr::GetData(), nullptr);  // the raw table released
  ASSERT_TRUE(load);
  EXPECT_FALSE(activatedEarly);
  EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Main");

  // GameMain's first frame: launch reports, the load panel on its way out, the start panel asked
  // for, then the first new game.
  world.Step();
  EXPECT_EQ(atNewGame.count, 1);
  EXPECT_TRUE(atNewGame.gameMainUp);
  EXPECT_TRUE(atNewGame.loadPanelUp) << "the load panel survives the scene change";
  EXPECT_TRUE(atNewGame.startPanelAsked);
  EXPECT_EQ(atNewGame.eventsSent,
            (std::vector<std::string>{"app_activation", "FirstAppLaunch", "AppLaunch", "game_start"}));
  ASSERT_TRUE(world.StepUntilAnswered([] { return !UIMaker::Instance().IsExistPanel(EUIName::Load); }));
  EXPECT_EQ(atNewGame.count, 1);
  EXPECT_TRUE(StartupStatus::Failure().empty());
}

// The fill to full runs from where the bar stands, linear over 0.3 s, and then the panel goes.
TEST_F(StartupTest, TheLoadPanelFillsToFullFromWhereItStandsAndCloses) {
  platform::ResourceStore::Current().Load<platform::Template>("UI/UIRoot")->Instantiate();
  SceneObject::Create("Boot")->AddComponent<qlFWStart>()->Init({});
  UIMaker::Instance().ShowPanel<LoadPanel>(EUIName::Load);
  ASSERT_TRUE(world.StepUntilAnswered([] { return OpenLoadPanel() != nullptr; }));
  platform::Ref<LoadPanel> panel = OpenLoadPanel();
  world.StepSeconds(0.25f);  // half-way through the first fill
  const float from = panel->GetSlider()->Value();
  EXPECT_GT(from, 0.0f);
  EXPECT_LT(from, LoadPanel::kFirstFill);
  panel->SetFullAndClose();
  world.StepSeconds(LoadPanel::kFullSeconds / 2);
  EXPECT_NEAR(panel->GetSlider()->Value(), from + (1 - from) / 2, 0.03f);
  world.StepSeconds(LoadPanel::kFullSeconds / 2);
  EXPECT_FLOAT_EQ(panel->GetSlider()->Value(), 1);
  world.Step(2);
  EXPECT_EQ(OpenLoadPanel(), nullptr);
}

// Without a window the level scene can come up before the load panel has finished opening: the
// flow controller's first frame then finds no panel to close, and the panel closes itself once
// open instead of covering the game.
TEST_F(StartupTest, ALoadPanelOpeningAfterTheLevelSceneIsUpClosesItself) {
  platform::ResourceStore::Current().Load<platform::Template>("UI/UIRoot")->Instantiate();
  SceneObject::Create("Boot")->AddComponent<qlFWStart>()->Init({});
  SceneObject::Create("GameMain")->AddComponent<GameMain>();
  world.Step();  // its first frame: no load panel yet
  UIMaker::Instance().ShowPanel<LoadPanel>(EUIName::Load);
  ASSERT_TRUE(world.StepUntilAnswered([] { return OpenLoadPanel() != nullptr; }));
  world.StepSeconds(LoadPanel::kFullSeconds);
  world.Step(2);
  EXPECT_EQ(OpenLoadPanel(), nullptr);
}

// A copy of the shipped data with the level table damaged and the door table gone, and a save
// folder holding a player's progress.
class DamagedTablesTest : public ::testing::Test {
 protected:
  DamagedTablesTest() {
    std::filesystem::copy(testsupport::RepoDataFolder(), data.Path(), std::filesystem::copy_options::recursive);
    data.Write("Config/LevelConfig.bytes", "not a table");
    std::filesystem::remove(data / "Config/DoorConfig.bytes");
    save.Write(platform::Prefs::kFileName, R"({"Level_Index_Key": 5, "Level_Diamond_Key": 7})");
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  testsupport::TempFolder data{"doorrace-damaged-data-"};
  testsupport::TempFolder save{"doorrace-damaged-save-"};
};

TEST_F(DamagedTablesTest, NoLevelStartsAndTheLoadPanelNamesTheFiles) {
  testsupport::World::Options options;
  options.dataFolder = data.Path();
  options.persistentFolder = save.Path();
  testsupport::World world(options);
  RegisterEverything();
  flowtest::ForgetRunState();
  flowtest::StartServices();

  world.Scenes().LoadScene("Start");
  ASSERT_TRUE(world.StepUntilAnswered([] { return !StartupStatus::Failure().empty() && OpenLoadPanel(); }));
  world.StepSeconds(3);
  EXPECT_EQ(world.Scenes().ActiveScene().Name(), "Start");
  EXPECT_EQ(GameMain::Instance(), nullptr);
  LoadPanel* panel = OpenLoadPanel();
  ASSERT_TRUE(panel) << "the load panel stays";
  EXPECT_EQ(panel->Message(), StartupStatus::Failure());
  EXPECT_NE(panel->Message().find("Config/LevelConfig.bytes"), std::string::npos);
  EXPECT_NE(panel->Message().find("Config/DoorConfig.bytes"), std::string::npos);
  EXPECT_EQ(panel->Message().find("Config/WeaponConfig.bytes"), std::string::npos);
  EXPECT_FALSE(panel->GetSlider()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), 5);
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::LevelDiamondKey), 7);
  EXPECT_TRUE(flowtest::Names(flowtest::ReadEventLog(), "design").empty()) << "no launch was reported";
}

TEST_F(DamagedTablesTest, TheHeadlessRunnerEndsWithStatusTwoAndTheMessageOnStandardError) {
  RunnerResult run =
      RunRunner("--headless --frames 100000 --data '" + data.Path() + "' --save-dir '" + save.Path() + "'");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(
      run.errors.find("The game cannot start.\nThese table files are missing or damaged:\nConfig/LevelConfig.bytes\n"
                      "Config/DoorConfig.bytes\nReinstall the game to repair its data."),
      std::string::npos)
      << run.errors;
  const std::string prefs = ReadFile(save / platform::Prefs::kFileName);
  EXPECT_NE(prefs.find("\"Level_Index_Key\": 5"), std::string::npos) << prefs;
  EXPECT_NE(prefs.find("\"Level_Diamond_Key\": 7"), std::string::npos) << prefs;
}

// Two launches of the game on one device: only the first is reported as the first.
TEST(RunnerLaunchTest, TwoLaunchesSharingASaveFolderReportTheFirstLaunchOnce) {
  testsupport::TempFolder save("doorrace-launches-");
  for (int run = 0; run < 2; ++run)
    EXPECT_EQ(RunRunner("--headless --exit-when-ready --save-dir '" + save.Path() + "'").status, 0);
  auto log = flowtest::ReadEventLog(save / "analytics/events.jsonl");
  EXPECT_EQ(flowtest::Names(log, "design"), (std::vector<std::string>{"FirstAppLaunch", "AppLaunch", "AppLaunch"}));
  EXPECT_EQ(flowtest::Names(log, "app_event"), (std::vector<std::string>{"game_start", "game_start"}));
}

}  // namespace
