// The preference store: values by key, on disk by the end of the frame, atomic replacement,
// damaged files kept aside.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/storage/Paths.h"
#include "platform/storage/Prefs.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

using platform::Prefs;
using testsupport::World;
namespace fs = std::filesystem;

namespace {
std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
World::Options InFolder(const std::string& folder) {
  World::Options o;
  o.persistentFolder = folder;
  return o;
}
}  // namespace

TEST(Prefs, KeepsIntsAndStringsByKey) {
  World world;
  EXPECT_EQ(Prefs::GetInt("Level_Index_Key", 7), 7);
  Prefs::SetInt("Level_Index_Key", 3);
  Prefs::SetString("Name", "door");
  EXPECT_EQ(Prefs::GetInt("Level_Index_Key"), 3);
  EXPECT_EQ(Prefs::GetString("Name"), "door");
  EXPECT_EQ(Prefs::GetInt("Name", -1), -1) << "a string key reads as the default int";
  EXPECT_TRUE(Prefs::HasKey("Name"));
  Prefs::DeleteKey("Name");
  EXPECT_FALSE(Prefs::HasKey("Name"));
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("Level_Index_Key"));
}

TEST(Prefs, ChangesAreOnDiskByTheEndOfTheFrameAndReadBackInANewRun) {
  testsupport::TempFolder temp;
  const std::string& folder = temp.Path();
  {
    World world(InFolder(folder));
    Prefs::SetInt("Level_Diamond_Key", 120);
    EXPECT_FALSE(fs::exists(fs::path(folder) / Prefs::kFileName)) << "nothing written inside the frame";
    world.Step();
    EXPECT_NE(ReadText(fs::path(folder) / Prefs::kFileName).find("120"), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::path(folder) / "prefs.json.tmp"));
  }
  {
    World world(InFolder(folder));
    EXPECT_EQ(Prefs::GetInt("Level_Diamond_Key"), 120);
  }
}

TEST(Prefs, SurvivesAProcessKilledRightAfterTheFrameOfAChange) {
  testsupport::TempFolder temp;
  const std::string& folder = temp.Path();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    World world(InFolder(folder));
    Prefs::SetInt("Level_Index_Key", 42);
    world.Step();
    raise(SIGKILL);  // no destructors, no flush at exit
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  {
    World world(InFolder(folder));
    EXPECT_EQ(Prefs::GetInt("Level_Index_Key"), 42);
  }
}

TEST(Prefs, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  testsupport::TempFolder temp;
  const std::string& folder = temp.Path();
  const std::string damaged = "{\"Level_Index_Key\": 4, \"broken";
  std::ofstream(fs::path(folder) / Prefs::kFileName) << damaged;
  {
    World world(InFolder(folder));
    EXPECT_FALSE(Prefs::HasKey("Level_Index_Key"));
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "is damaged"));
    int kept = 0;
    for (auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().rfind("prefs.damaged-", 0) == 0) {
        ++kept;
        EXPECT_EQ(ReadText(entry.path()), damaged);
      }
    EXPECT_EQ(kept, 1);
    Prefs::SetInt("Level_Index_Key", 1);
    world.Step();
  }
  {
    World world(InFolder(folder));
    EXPECT_EQ(Prefs::GetInt("Level_Index_Key"), 1);
  }
}

TEST(Prefs, AFailedWriteIsLoggedOnceAndRetriedUntilItWorks) {
  testsupport::TempFolder parent;
  fs::path blocked = fs::path(parent.Path()) / "save";
  std::ofstream(blocked) << "a file where the folder should be";
  {
    World world(InFolder(blocked.string()));
    Prefs::SetInt("Sound_Mute_Settings_Key", 1);
    world.Step(3);
    EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 1u);
    fs::remove(blocked);
    world.Step();
    EXPECT_TRUE(fs::exists(blocked / Prefs::kFileName));
    EXPECT_TRUE(world.Log().Contains("saved again"));
  }
}
