// The start-up's loading routine, run on a component through the real frame loop: the four
// table files fetched one after another, a missing or damaged file logged and skipped, and the
// continuation called either way.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "game/config/ConfigLoader.h"
#include "game/config/tables/DamageConfig.h"
#include "game/config/tables/DoorConfig.h"
#include "game/config/tables/LevelConfig.h"
#include "game/config/tables/WeaponConfig.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/RoutineHost.h"
#include "tests/support/World.h"

namespace fs = std::filesystem;

namespace {

void ClearTables() {
  DamageConfigMgr::Clear();
  DoorConfigMgr::Clear();
  LevelConfigMgr::Clear();
  WeaponConfigMgr::Clear();
}

// Which tables hold data, as letters in reading order: "DoL-" has damage, door, level loaded.
std::string LoadedTables() {
  std::string loaded;
  loaded += DamageConfigMgr::GetData() ? 'D' : '-';
  loaded += DoorConfigMgr::GetData() ? 'o' : '-';
  loaded += LevelConfigMgr::GetData() ? 'L' : '-';
  loaded += WeaponConfigMgr::GetData() ? 'W' : '-';
  return loaded;
}

class ConfigLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearTables(); }
  void TearDown() override { ClearTables(); }

  // Starts the routine on a fresh component and steps frames until its continuation ran,
  // noting each change of the loaded tables.
  std::vector<std::string> LoadAll(testsupport::World& world) {
    auto* host = platform::SceneObject::Create("GameStart")->AddComponent<platform::RoutineHost>();
    bool done = false;
    std::vector<std::string> progress = {LoadedTables()};
    host->StartRoutine(ConfigLoader::LoadAllConfig([&done] { done = true; }));
    // The files are read on a worker, so frames are given real time to let the answers in.
    EXPECT_TRUE(world.StepUntilAnswered([&] {
      if (LoadedTables() != progress.back()) progress.push_back(LoadedTables());
      return done;
    }));
    return progress;
  }
};

}  // namespace

TEST_F(ConfigLoaderTest, ReadsTheShippedTablesOneAfterAnother) {
  testsupport::World world;
  EXPECT_EQ(LoadAll(world), (std::vector<std::string>{"----", "D---", "Do--", "DoL-", "DoLW"}));
  EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 0u);
  EXPECT_EQ(
      ConfigLoader::GetTableFilePath("LevelConfig"),
      "file://" + fs::path(testsupport::RepoDataFolder()).parent_path().string() + "/data/Config/LevelConfig.bytes");
}

TEST_F(ConfigLoaderTest, AMissingOrDamagedFileIsLoggedAndTheRestStillLoads) {
  const fs::path folder = fs::path(testsupport::MakeTempFolder()) / "data";
  fs::create_directories(folder / "Config");
  const fs::path shipped = fs::path(testsupport::RepoDataFolder()) / "Config";
  fs::copy_file(shipped / "LevelConfig.bytes", folder / "Config/LevelConfig.bytes");
  fs::copy_file(shipped / "WeaponConfig.bytes", folder / "Config/WeaponConfig.bytes");
  std::ofstream(folder / "Config/DoorConfig.bytes", std::ios::binary) << "\x0A"
                                                                         "DoorConfig";  // cut after the header text

  testsupport::World::Options options;
  options.dataFolder = folder.string();
  testsupport::World world(options);
  const std::vector<std::string> progress = LoadAll(world);
  EXPECT_EQ(progress.back(), "--LW");
  const std::string damageUrl = ConfigLoader::GetTableFilePath("DamageConfig");
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "LoadAllConfig Error @ " + damageUrl + " : "));
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "bad table file Config/DoorConfig.bytes: in the header"));
  fs::remove_all(folder.parent_path());
}
