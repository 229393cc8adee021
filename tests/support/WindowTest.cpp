// The window suites' shared start and their kept pictures.
#include "tests/support/WindowTest.h"

#include <algorithm>
#include <cstdio>

#include "platform/device/Device.h"
#include "platform/render/PngCodec.h"
#include "platform/storage/Paths.h"
#include "tests/support/World.h"

namespace testsupport {

void WindowTest::SetUp() {
  platform::Device::Reset();
  persistent_ = std::make_unique<TempFolder>();
  platform::Paths::SetDataFolder(dataFolder.empty() ? RepoDataFolder() : dataFolder);
  platform::Paths::SetPersistentFolder(persistent_->Path());
  platform::Paths::SetUserConfigFolder(persistent_->Path() + "/config");
  std::string error;
  app_ = platform::SdlApp::Open(windowOptions, &error);
  if (!app_) GTEST_SKIP() << error;
}

void WindowTest::TearDown() {
  // The app goes while the paths still point at its folders; the persistent folder is removed
  // last. After a skipped SetUp googletest still runs this, with app_ null.
  app_.reset();
  platform::Paths::Reset();
  platform::Device::Reset();
  persistent_.reset();
}

void WindowTest::KeepPicture(const std::string& name, const platform::FrameImage& image) {
  // The folder is made at the first picture and reused, so a test that keeps none leaves no
  // folder.
  if (pictures_.empty()) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string prefix = std::string("doorrace-") + test->test_suite_name() + "-" + test->name() + "-";
    // A '/' would make the prefix name a subfolder that does not exist, and MakeTempFolder would
    // throw.
    std::replace(prefix.begin(), prefix.end(), '/', '-');  // parameterised tests' names
    pictures_ = MakeTempFolder(prefix);
  }
  std::string file = pictures_ + "/" + name + ".png";
  ASSERT_TRUE(platform::PngCodec::Write(file, image.width, image.height, image.rgba)) << file;
  std::printf("picture: %s\n", file.c_str());
}

void WindowTest::Capture(const std::string& name) {
  app_->Frame();
  image_ = app_->FrameAndCapture();
  // The assertion leaves only this method: the caller runs on with image_ empty, so it must check
  // before reading the picture.
  ASSERT_TRUE(image_) << "the window lost its focus";
  KeepPicture(name, *image_);
}

}  // namespace testsupport
