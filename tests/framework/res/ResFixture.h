// A world over a temporary data folder the test fills, with the resource part's components
// registered; the framework's plain singletons it touches are released afterwards.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "framework/res/EffectPoolManager.h"
#include "framework/res/ResComponents.h"
#include "platform/assets/ResourceStore.h"
#include "platform/render/PngCodec.h"
#include "tests/support/World.h"

namespace restest {

class ResTest : public ::testing::Test {
 protected:
  ResTest() : dataFolder_(testsupport::MakeTempFolder("doorrace-res-")), world_(Options(dataFolder_)) {
    qlFW::Res::RegisterResComponents();
  }
  ~ResTest() override {
    qlFW::EffectPoolManager::Instance().Dispose();
    std::error_code ec;
    std::filesystem::remove_all(dataFolder_, ec);
  }

  std::string Write(const std::string& relative, const std::string& content) const {
    std::filesystem::path file = std::filesystem::path(dataFolder_) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
  }
  void WriteResource(const std::string& relative, const std::string& content) const { Write("Resources/" + relative, content); }
  // A plain PNG of the given size under Resources/.
  void WritePicture(const std::string& relative, int width, int height) const {
    std::filesystem::path file = std::filesystem::path(dataFolder_) / "Resources" / relative;
    std::filesystem::create_directories(file.parent_path());
    platform::PngCodec::Write(file.string(), width, height, std::vector<uint8_t>(width * height * 4, 200));
  }
  // The repo's own clip, copied to `relative` under Resources/.
  void CopyRepoClip(const std::string& relative) const {
    std::filesystem::path file = std::filesystem::path(dataFolder_) / "Resources" / relative;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(testsupport::RepoDataFolder() + "/Resources/Audio/UIButton.ogg", file);
  }

  // Steps frames until `done`, giving workers real time between frames.
  bool StepUntilAnswered(const std::function<bool()>& done, double seconds = 10) {
    for (int i = 0; i < seconds * 1000; ++i) {
      if (done()) return true;
      world_.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  testsupport::World& GetWorld() { return world_; }
  const std::string& DataFolder() const { return dataFolder_; }

 private:
  static testsupport::World::Options Options(const std::string& folder) {
    testsupport::World::Options o;
    o.dataFolder = folder;
    return o;
  }

  std::string dataFolder_;
  testsupport::World world_;
};

}  // namespace restest
