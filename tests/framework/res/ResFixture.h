// A world over a temporary data folder the test fills, with the resource part's components
// registered; the framework's plain singletons it touches are released afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/res/EffectPoolManager.h"
#include "framework/res/ResComponents.h"
#include "platform/assets/ResourceStore.h"
#include "platform/render/PngCodec.h"
#include "tests/support/DataFolderTest.h"

namespace restest {

class ResTest : public testsupport::DataFolderTest {
 protected:
  ResTest() : DataFolderTest("doorrace-res-") { qlFW::Res::RegisterResComponents(); }
  ~ResTest() override { qlFW::EffectPoolManager::Instance().Dispose(); }

  // A plain PNG of the given size under Resources/.
  void WritePicture(const std::string& relative, int width, int height) const {
    std::string file = WriteResource(relative, "");
    platform::PngCodec::Write(file, width, height, std::vector<uint8_t>(width * height * 4, 200));
  }
  // The repo's own clip, copied to `relative` under Resources/.
  void CopyRepoClip(const std::string& relative) const {
    std::string file = WriteResource(relative, "");
    std::filesystem::copy_file(testsupport::RepoDataFolder() + "/Resources/Audio/UIButton.ogg", file,
                               std::filesystem::copy_options::overwrite_existing);
  }
};

}  // namespace restest
