// A world over a temporary data folder the test fills, with the resource part's components
// registered; the framework's plain singletons it touches are released afterwards.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "framework/res/EffectPoolManager.h"
#include "framework/res/ResComponents.h"
#include "platform/assets/ResourceStore.h"
#include "platform/render/PngCodec.h"
#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace restest {

class ResTest : public ::testing::Test {
 protected:
  ResTest() : world_(Options(folder_.Path())) { qlFW::Res::RegisterResComponents(); }
  ~ResTest() override { qlFW::EffectPoolManager::Instance().Dispose(); }

  std::string Write(const std::string& relative, const std::string& content) const { return folder_.Write(relative, content); }
  void WriteResource(const std::string& relative, const std::string& content) const { Write("Resources/" + relative, content); }
  // A plain PNG of the given size under Resources/.
  void WritePicture(const std::string& relative, int width, int height) const {
    std::string file = Write("Resources/" + relative, "");
    platform::PngCodec::Write(file, width, height, std::vector<uint8_t>(width * height * 4, 200));
  }
  // The repo's own clip, copied to `relative` under Resources/.
  void CopyRepoClip(const std::string& relative) const {
    std::string file = Write("Resources/" + relative, "");
    std::filesystem::copy_file(testsupport::RepoDataFolder() + "/Resources/Audio/UIButton.ogg", file,
                               std::filesystem::copy_options::overwrite_existing);
  }
  bool StepUntilAnswered(const std::function<bool()>& done, double seconds = 10) {
    return world_.StepUntilAnswered(done, seconds);
  }

  testsupport::World& GetWorld() { return world_; }
  const std::string& DataFolder() const { return folder_.Path(); }

 private:
  static testsupport::World::Options Options(const std::string& folder) {
    testsupport::World::Options o;
    o.dataFolder = folder;
    return o;
  }

  testsupport::TempFolder folder_{"doorrace-res-"};
  testsupport::World world_;
};

}  // namespace restest
