// The save folder's lock: one holder at a time, free again once the holder is gone, and a folder
// it cannot make a lock file in does not stop the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/storage/SaveFolderLock.h"
#include "tests/support/TempFolder.h"

using platform::SaveFolderLock;
namespace fs = std::filesystem;

TEST(SaveFolderLock, OneHolderAtATimeAndFreeOnceItIsGone) {
  testsupport::TempFolder temp;
  std::string folder = temp / "save";
  std::string error;
  {
    SaveFolderLock first;
    ASSERT_EQ(first.Take(folder, error), SaveFolderLock::Result::Locked) << error;
    EXPECT_TRUE(fs::exists(fs::path(folder) / SaveFolderLock::kFileName)) << "the missing folder is made";
    SaveFolderLock second;
    EXPECT_EQ(second.Take(folder, error), SaveFolderLock::Result::HeldByOther);
    EXPECT_NE(error.find(folder), std::string::npos) << error;
  }
  SaveFolderLock again;
  EXPECT_EQ(again.Take(folder, error), SaveFolderLock::Result::Locked) << error;
}

TEST(SaveFolderLock, AFolderWithoutRoomForTheLockFileIsNoLockAndNoHolder) {
  testsupport::TempFolder temp;
  std::ofstream(temp / "save") << "a file where the folder should be";
  std::string error;
  SaveFolderLock lock;
  EXPECT_EQ(lock.Take(temp / "save", error), SaveFolderLock::Result::Unavailable);
  EXPECT_NE(error.find("doorrace.lock"), std::string::npos) << error;
}
