// The preference store: values by key, written by a worker that the frame never waits for, the
// newest state on disk on quit and on Save, whole files after a kill, each change's way to the
// disk, bad keys dropped one by one, damaged files kept aside, and files it cannot read or move
// left alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
// Gives an empty string when the file cannot be opened, so a test may poll for content before the
// file exists. On a named pipe it blocks until a writer opens the other end, then reads until that
// end is closed.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
// Two Worlds made one after the other on the same folder stand for two runs of the program.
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
  // The default comes back for an absent key and for a key of another type alike; HasKey is what
  // tells the two apart.
  EXPECT_EQ(Prefs::GetInt("Name", -1), -1) << "a string key reads as the default int";
  EXPECT_TRUE(Prefs::HasKey("Name"));
  Prefs::DeleteKey("Name");
  EXPECT_FALSE(Prefs::HasKey("Name"));
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("Level_Index_Key"));
}

TEST(Prefs, ChangesReachTheDiskSoonAfterTheirFrameAndAreKeptOnQuit) {
  testsupport::TempFolder temp;
  const std::string& folder = temp.Path();
  fs::path file = fs::path(folder) / Prefs::kFileName;
  {
    World world(InFolder(folder));
    Prefs::SetInt("Level_Diamond_Key", 120);
    // SetInt changes the state in memory; the end of a frame is what hands it to the writer.
    EXPECT_FALSE(fs::exists(file)) << "nothing handed over inside the frame";
    world.Step();
    // The writer works at its own pace, so the test keeps stepping until the value shows up
    // instead of expecting it after a fixed number of frames.
    EXPECT_TRUE(world.StepUntilAnswered([&] { return ReadText(file).find("120") != std::string::npos; }))
        << "the writer has it on disk without being asked";
    Prefs::SetString("Name", "door");  // no frame ends after this: quitting writes it
  }
  // A temporary file left behind would mean that quitting did not wait for the last write to
  // finish.
  EXPECT_FALSE(fs::exists(fs::path(folder) / "prefs.json.tmp"));
  {
    World world(InFolder(folder));
    EXPECT_EQ(Prefs::GetInt("Level_Diamond_Key"), 120);
    EXPECT_EQ(Prefs::GetString("Name"), "door");
  }
}

// The temp file is a named pipe nobody reads, so the writer's open blocks like a stalled disk.
TEST(Prefs, TheFrameNeverWaitsForTheDiskAndTheNewestSnapshotWins) {
  testsupport::TempFolder temp;
  fs::path pipe = fs::path(temp.Path()) / "prefs.json.tmp";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  World world(InFolder(temp.Path()));
  for (int level = 1; level <= 5; ++level) {
    Prefs::SetInt("Level_Index_Key", level);
    world.Step();  // returns although the first write is stuck
  }
  EXPECT_EQ(Prefs::Get().StateOf(Prefs::Get().LastChange()), Prefs::ChangeState::Waiting);
  // Reading lets the stuck write through (it then fails: a pipe has no fsync). Which snapshot it
  // was depends on when the writer woke; had a frame waited for it, this test would hang.
  std::string stalled = ReadText(pipe);
  EXPECT_NE(stalled.find("\"Level_Index_Key\": "), std::string::npos) << stalled;
  EXPECT_TRUE(Prefs::Get().Flush());
  EXPECT_EQ(Prefs::Get().StateOf(Prefs::Get().LastChange()), Prefs::ChangeState::OnDisk);
  std::string saved = ReadText(fs::path(temp.Path()) / Prefs::kFileName);
  EXPECT_NE(saved.find("\"Level_Index_Key\": 5"), std::string::npos) << saved;
}

TEST(Prefs, SaveWaitsUntilTheNewestStateIsOnDisk) {
  testsupport::TempFolder temp;
  const std::string& folder = temp.Path();
  // The writing is done in a child process because the test has to kill it without running any
  // cleanup, and then look at what is left.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    World world(InFolder(folder));
    Prefs::SetInt("Level_Index_Key", 42);
    Prefs::Save();
    raise(SIGKILL);  // no destructors, no flush at exit
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Confirms that the child died by a signal; after a normal exit, a flush on quitting could have
  // written the value in place of Save.
  ASSERT_TRUE(WIFSIGNALED(status));
  World world(InFolder(folder));
  EXPECT_EQ(Prefs::GetInt("Level_Index_Key"), 42);
}

// A process killed at any moment leaves a whole file: one of the states it handed over.
TEST(Prefs, AKillAtAnyMomentLeavesAWholeFile) {
  testsupport::TempFolder temp;
  const std::string& folder = temp.Path();
  for (int delayMs : {5, 20, 60}) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      World world(InFolder(folder));
      int start = Prefs::GetInt("Level_Index_Key") + 1;
      Prefs::SetInt("Level_Index_Key", start);
      Prefs::Save();
      if (write(ready[1], "r", 1) == 1)
        for (int frame = 1;; ++frame) {
          Prefs::SetInt("Level_Index_Key", start + frame);
          Prefs::SetString("Padding", std::string(static_cast<size_t>(frame % 4096), 'x'));
          world.Step();
        }
      _exit(1);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    usleep(static_cast<useconds_t>(delayMs * 1000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    World world(InFolder(folder));
    EXPECT_FALSE(world.Log().Contains("is damaged")) << "killed after " << delayMs << " ms";
    EXPECT_GE(Prefs::GetInt("Level_Index_Key", -1), 1);
  }
}

TEST(Prefs, ANumberOutsideTheInt32RangeIsLoggedAndReadsAsTheDefault) {
  testsupport::TempFolder temp;
  std::ofstream(fs::path(temp.Path()) / Prefs::kFileName)
      << R"({"Level_Index_Key": 99999999999, "Level_Diamond_Key": -99999999999, "Sound_Mute_Settings_Key": 1})";
  World world(InFolder(temp.Path()));
  EXPECT_EQ(Prefs::GetInt("Level_Index_Key", 1), 1) << "not wrapped to 1215752191";
  EXPECT_EQ(Prefs::GetInt("Level_Diamond_Key", 0), 0);
  EXPECT_EQ(Prefs::GetInt("Sound_Mute_Settings_Key"), 1) << "the other keys are kept";
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error,
                                   "key 'Level_Index_Key' holds 99999999999, outside the Int32 range"));
  EXPECT_FALSE(world.Log().Contains("is damaged"));
}

TEST(Prefs, AValueOfAnotherKindDropsOnlyItsOwnKey) {
  testsupport::TempFolder temp;
  std::ofstream(fs::path(temp.Path()) / Prefs::kFileName)
      << R"({"Level_Index_Key": 4, "Other": 1.5, "Flag": true, "Nothing": null, "List": [1], "Nested": {"a": 1},
            "Level_Diamond_Key": 7, "Name": "door"})";
  World world(InFolder(temp.Path()));
  EXPECT_EQ(Prefs::GetInt("Level_Index_Key"), 4);
  EXPECT_EQ(Prefs::GetInt("Level_Diamond_Key"), 7);
  EXPECT_EQ(Prefs::GetString("Name"), "door");
  for (const char* bad : {"Other", "Flag", "Nothing", "List", "Nested"}) EXPECT_FALSE(Prefs::HasKey(bad)) << bad;
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "key 'Other' holds 1.5, neither an int nor a string"));
  EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 5u);
  EXPECT_FALSE(world.Log().Contains("is damaged"));
  for (auto& entry : fs::directory_iterator(temp.Path()))
    EXPECT_NE(entry.path().filename().string().rfind("prefs.damaged-", 0), 0u) << "nothing is set aside";
}

TEST(Prefs, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  testsupport::TempFolder temp;
  const std::string& folder = temp.Path();
  // The text breaks off inside a key. The pair before it is complete, but the store must not pick
  // out parts of a file that does not parse.
  const std::string damaged = "{\"Level_Index_Key\": 4, \"broken";
  std::ofstream(fs::path(folder) / Prefs::kFileName) << damaged;
  {
    World world(InFolder(folder));
    EXPECT_FALSE(Prefs::HasKey("Level_Index_Key"));
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "is damaged"));
    int kept = 0;
    // The name of the kept file goes on after the prefix, so the folder is searched for it. Its
    // content must equal the damaged text exactly.
    for (auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().rfind("prefs.damaged-", 0) == 0) {
        ++kept;
        EXPECT_EQ(ReadText(entry.path()), damaged);
      }
    EXPECT_EQ(kept, 1);
    // With the damaged file out of the way the store works as usual: this value is written on
    // quitting and read by the next World.
    Prefs::SetInt("Level_Index_Key", 1);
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
    const uint64_t change = Prefs::Get().LastChange();
    world.Step(3);
    EXPECT_FALSE(Prefs::Get().Flush());
    world.Step(3);
    EXPECT_FALSE(Prefs::Get().Flush());
    EXPECT_EQ(Prefs::Get().StateOf(change), Prefs::ChangeState::NotSaved);
    EXPECT_NE(Prefs::Get().SaveError().find("cannot create"), std::string::npos) << Prefs::Get().SaveError();
    EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 1u);
    fs::remove(blocked);
    world.Step();
    EXPECT_TRUE(world.StepUntilAnswered([&] { return fs::exists(blocked / Prefs::kFileName); }));
    EXPECT_TRUE(Prefs::Get().Flush());
    EXPECT_EQ(Prefs::Get().StateOf(change), Prefs::ChangeState::OnDisk);
    EXPECT_EQ(Prefs::Get().SaveError(), "");
    EXPECT_TRUE(world.Log().Contains("saved again"));
  }
}

// A folder so deep that the name the damaged file would be kept aside under is too long for the
// system, while the store's own file still fits: the rename fails.
TEST(Prefs, ADamagedFileThatCannotBeKeptAsideIsNotWrittenOver) {
  testsupport::TempFolder temp;
  constexpr size_t kPathMax = 4096, kFolderLength = kPathMax - 20;
  std::string folder = temp.Path();
  while (folder.size() < kFolderLength)
    folder += "/" + std::string(std::min<size_t>(200, kFolderLength - folder.size() - 1), 'd');
  fs::create_directories(folder);
  const std::string damaged = "{\"Level_Index_Key\": 4, \"broken";
  std::ofstream(fs::path(folder) / Prefs::kFileName) << damaged;
  {
    World world(InFolder(folder));
    EXPECT_FALSE(Prefs::HasKey("Level_Index_Key"));
    EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "could not be set aside"));
    EXPECT_FALSE(world.Log().Contains("kept aside as"));
    Prefs::SetInt("Level_Index_Key", 1);
    world.Step(3);
    EXPECT_FALSE(Prefs::Get().Flush());
    EXPECT_EQ(Prefs::Get().StateOf(Prefs::Get().LastChange()), Prefs::ChangeState::NotSaved);
    EXPECT_NE(Prefs::Get().SaveError().find("saves nothing"), std::string::npos) << Prefs::Get().SaveError();
  }
  EXPECT_EQ(ReadText(fs::path(folder) / Prefs::kFileName), damaged);
}

// A save the game may not read (another user's file) or cannot read (an I/O error, here a folder
// in its place) may hold the player's progress: the store starts empty and writes nothing. Each
// runs in a child process as another user, since permissions do not hold for root.
TEST(Prefs, ASaveThatExistsButCannotBeReadIsLeftAsItIs) {
  const std::string saved = R"({"Level_Index_Key": 9})";
  for (bool folderInItsPlace : {false, true}) {
    testsupport::TempFolder temp;
    fs::permissions(temp.Path(), fs::perms::all);
    fs::path file = fs::path(temp.Path()) / Prefs::kFileName;
    fs::path witness = folderInItsPlace ? file / "keep" : file;
    if (folderInItsPlace) fs::create_directory(file);
    std::ofstream(witness) << saved;
    if (!folderInItsPlace) fs::permissions(file, fs::perms::none);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(16);
      World world(InFolder(temp.Path()));
      int failed = 0;
      if (Prefs::HasKey("Level_Index_Key")) failed |= 1;
      if (!world.Log().Contains(platform::LogLevel::Error, "cannot be read")) failed |= 2;
      Prefs::SetInt("Level_Index_Key", 1);
      world.Step(3);
      if (Prefs::Get().Flush()) failed |= 4;
      if (Prefs::Get().StateOf(Prefs::Get().LastChange()) != Prefs::ChangeState::NotSaved) failed |= 8;
      _exit(failed);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const char* what = folderInItsPlace ? "a folder in its place" : "a file nobody may read";
    ASSERT_TRUE(WIFEXITED(status)) << what;
    EXPECT_EQ(WEXITSTATUS(status), 0) << what << ": 1 read a value, 2 did not log why, 4 and 8 saved, 16 no other user";
    EXPECT_FALSE(fs::exists(fs::path(temp.Path()) / "prefs.json.tmp")) << what;
    fs::permissions(file, fs::perms::owner_all);
    EXPECT_EQ(ReadText(witness), saved) << what;
  }
}
