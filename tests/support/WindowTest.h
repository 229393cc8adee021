// The start of every suite that draws in a real window (Xvfb in CI): the data folder, a
// fresh persistent folder, the window (the test is skipped only when no display can be opened),
// and a folder of the test's own for the pictures it keeps, named in the output to look at.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/app/SdlApp.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

class WindowTest : public ::testing::Test {
 protected:
  // A suite's own SetUp calls this first and returns at once when the test was skipped.
  void SetUp() override;
  void TearDown() override;

  // Keeps `image` as NAME.png among this test's pictures (a folder that parallel runs do not
  // share, left for a person to open) and prints where.
  void KeepPicture(const std::string& name, const platform::FrameImage& image);
  // Runs a frame, captures the next one into image_ and keeps it as NAME.png.
  void Capture(const std::string& name);

  // Set before SetUp runs (in the suite's constructor).
  platform::WindowOptions windowOptions;
  std::string dataFolder;  // empty: the repo's data folder
  std::unique_ptr<TempFolder> persistent_;
  std::unique_ptr<platform::SdlApp> app_;
  std::optional<platform::FrameImage> image_;

 private:
  std::string pictures_;
};

}  // namespace testsupport
