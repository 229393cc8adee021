// Platform addresses of data files for each platform kind, and the file helpers.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/res/FileHelper.h"
#include "framework/res/PlatformPathUtils.h"
#include "platform/device/Device.h"
#include "tests/framework/res/ResFixture.h"

namespace restest {
namespace {

using platform::Device;
using platform::DeviceInfo;
using platform::LogLevel;
using platform::PlatformKind;
using qlFW::Res::FileHelper;
using qlFW::Res::PlatformPathUtils;

// Checks how relative file names become addresses on each platform kind, and how the file helpers
// treat real files, empty paths and missing files. The device description is replaced to imitate a
// platform, so the path rules can be tested on one machine. The file tests work inside the world's
// persistent folder and the fixture's data folder, and they read the log to tell a silent refusal
// from a reported error.
class PathsAndFilesTest : public ResTest {};

TEST_F(PathsAndFilesTest, StreamingFilePathFollowsEachPlatformsRule) {
  // Only the last part of the temporary folder's path, because the desktop and editor rules append
  // the data folder's name to the device's data path.
  std::string dataName = std::filesystem::path(DataFolder()).filename().string();
  struct Case {
    PlatformKind kind;
    std::string expected;
  } cases[] = {
      {PlatformKind::Android, "jar:file:///apps/doorrace.apk!/assets/Config/LevelConfig.bytes"},
      {PlatformKind::IPhone, "file:///apps/doorrace.apk/Raw/Config/LevelConfig.bytes"},
      {PlatformKind::Desktop, "file:///apps/doorrace.apk/" + dataName + "/Config/LevelConfig.bytes"},
      {PlatformKind::Editor, "file:///apps/doorrace.apk/" + dataName + "/Config/LevelConfig.bytes"},
  };
  for (auto& c : cases) {
    DeviceInfo info;
    info.platform = c.kind;
    info.dataPath = "/apps/doorrace.apk";
    Device::Set(info);
    EXPECT_EQ(PlatformPathUtils::GetStreamingFilePath("Config/LevelConfig.bytes"), c.expected);
  }
}

TEST_F(PathsAndFilesTest, OnTheDesktopTheStreamingPathNamesTheDataFolder) {
  // Returns to the real device description, under which the address must lead to the folder the
  // test actually fills.
  Device::Reset();
  EXPECT_EQ(PlatformPathUtils::GetStreamingFilePath("Config/LevelConfig.bytes"),
            "file://" + DataFolder() + "/Config/LevelConfig.bytes");
  EXPECT_EQ(PlatformPathUtils::GetPersistentFilePath("save.json"),
            "file://" + GetWorld().PersistentFolder() + "/save.json");
}

TEST_F(PathsAndFilesTest, GetDirNameByAssetPathNamesTheHoldingFolder) {
  struct Case {
    const char* path;
    // "c.txt" has no folder above it and gives an empty name.
    const char* dir;
  } cases[] = {{"a/b/c.txt", "b"}, {"UI/Level/LevelPanel", "Level"}, {"c.txt", ""}};
  for (auto& c : cases) EXPECT_EQ(FileHelper::GetDirNameByAssetPath(c.path), c.dir) << c.path;
  // Counted before the empty path is tried: a path without a folder is no error, while an empty
  // path is one although both return "".
  EXPECT_EQ(GetWorld().Log().Count(LogLevel::Error), 0u);
  EXPECT_EQ(FileHelper::GetDirNameByAssetPath(""), "");
  EXPECT_TRUE(
      GetWorld().Log().Contains(LogLevel::Error, "FileHelper GetDirNameByAssetPath assetPath is null or empty! "));
}

TEST_F(PathsAndFilesTest, FilesAreWrittenReadAppendedAndRemoved) {
  // Two levels that do not exist yet, so the first write has to create the whole chain.
  std::string folder = GetWorld().PersistentFolder() + "/deep/er";
  std::string file = folder + "/notes.txt";
  FileHelper::WriteAllLines(file, {"one", "two"});
  EXPECT_TRUE(FileHelper::EnsureFlie(file)) << "the folder was made";
  // The text lands on a line of its own, so the lines written before must end with a line break;
  // reading then strips the "\r\n" again.
  FileHelper::AppendText(file, "three\r\n");
  EXPECT_EQ(FileHelper::ReadAllLineText(file), (std::vector<std::string>{"one", "two", "three"}));
  FileHelper::WriteTextToPath(file, "replaced");
  EXPECT_EQ(FileHelper::ReadText(file), "replaced");
  // The zero byte would cut the data short if it were handled as a C string, and 255 checks that
  // the full byte range survives.
  FileHelper::WriteAllBytes(folder + "/raw.bin", {0, 255, 7});
  EXPECT_EQ(FileHelper::ReadBytes(folder + "/raw.bin"), (std::vector<uint8_t>{0, 255, 7}));
  FileHelper::DeleteFile(file);
  EXPECT_FALSE(FileHelper::EnsureFlie(file));
  // Clearing the parent must remove the nested folder and the file left in it, not only files
  // directly inside.
  FileHelper::ClearDir(GetWorld().PersistentFolder() + "/deep");
  EXPECT_FALSE(std::filesystem::exists(folder));
  FileHelper::EnsureDir(folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(PathsAndFilesTest, EmptyPathsDoNothingAndMissingFilesReadEmpty) {
  FileHelper::WriteAllText("", "x");
  FileHelper::AppendText("", "x");
  FileHelper::ClearDir("");
  FileHelper::DeleteFile("");
  EXPECT_FALSE(FileHelper::EnsureFlie(""));
  EXPECT_EQ(FileHelper::ReadText(""), "");
  // Has to come before the missing file is read, since that read does log an error; up to here the
  // empty paths must have stayed silent.
  EXPECT_EQ(GetWorld().Log().Count(LogLevel::Error), 0u);
  EXPECT_TRUE(FileHelper::ReadBytes(DataFolder() + "/none.bin").empty());
  EXPECT_TRUE(GetWorld().Log().Contains(LogLevel::Error, "none.bin"));
}

}  // namespace
}  // namespace restest
