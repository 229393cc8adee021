// A game process killed outright (SIGKILL) in the middle of a run: the event log holds exactly
// the events it sent, in order, and the level index it saved survives. The child is this test
// program itself, started again on the child case alone.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/storage/Prefs.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

extern char** environ;

namespace {

constexpr const char* kChildFolderVariable = "DOORRACE_KILL_CHILD_SAVE";

// What the child sends, in order.
const std::vector<std::string> kExpected = {"app_activation", "FirstAppLaunch", "AppLaunch",    "game_start",
                                            "level_start",    "level001",       "level_victor", "level001"};

// The child: a level played and passed, the save on disk, then a wait to be killed.
TEST(EventLogKillChild, PlaysALevelAndWaitsToBeKilled) {
  const char* save = std::getenv(kChildFolderVariable);
  if (!save) GTEST_SKIP() << "runs only as the child of EventLogKillTest";
  testsupport::World::Options options;
  options.persistentFolder = save;
  testsupport::World world(options);
  ASSERT_TRUE(flowtest::LoadShippedTables());
  flowtest::ForgetRunState();
  flowtest::StartServices();
  LevelModel::Instance().Dispose();
  GameDataRecorder::Instance().GameStart();
  LevelModel::Instance().LevelStart();
  world.StepSeconds(1);
  LevelModel::Instance().LevelFinish();
  // The save is written off the frame: wait until it is on disk before saying so.
  const std::string prefs = std::string(save) + "/" + platform::Prefs::kFileName;
  ASSERT_TRUE(world.StepUntilAnswered([&] {
    std::ifstream in(prefs);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find(LevelModel::levelIndexKey) != std::string::npos;
  }));
  std::fputs("ready\n", stdout);
  std::fflush(stdout);
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

TEST(EventLogKillTest, AKilledRunKeepsEveryEventItSentAndItsSavedIndex) {
  testsupport::TempFolder save("doorrace-killed-");
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::string filter = "--gtest_filter=EventLogKillChild.*";
  std::string variable = std::string(kChildFolderVariable) + "=" + save.Path();
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(variable.data());
  env.push_back(nullptr);
  char* argv[] = {self.data(), filter.data(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, self.c_str(), &actions, nullptr, argv, env.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);

  std::string heard;
  char c;
  while (heard.find("ready\n") == std::string::npos && read(out[0], &c, 1) == 1) heard += c;
  close(out[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_NE(heard.find("ready\n"), std::string::npos) << heard;
  ASSERT_TRUE(WIFSIGNALED(status));

  std::vector<std::string> names;
  for (const auto& e : flowtest::ReadEventLog(save.Path() + "/analytics/events.jsonl")) names.push_back(e.name);
  EXPECT_EQ(names, kExpected);

  testsupport::World::Options options;
  options.persistentFolder = save.Path();
  testsupport::World next(options);
  EXPECT_EQ(platform::Prefs::GetInt(LevelModel::levelIndexKey), 2);
}

}  // namespace
