// A test whose world reads a temporary data folder that the test fills with the files it needs
// (templates, pictures, tables); the folder goes when the test is done.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/support/World.h"

namespace testsupport {

class DataFolderTest : public ::testing::Test {
 protected:
  explicit DataFolderTest(const std::string& prefix = "doorrace-data-")
      : folder_(prefix), world_(Options(folder_.Path())) {}

  // Writes a file under the data folder ("Config/LevelConfig.bytes"); answers its full path.
  std::string Write(const std::string& relative, const std::string& content) const {
    return folder_.Write(relative, content);
  }
  // The same under Resources/ ("UI/Panel.json").
  std::string WriteResource(const std::string& relative, const std::string& content) const {
    return Write("Resources/" + relative, content);
  }
  bool StepUntilAnswered(const std::function<bool()>& done, double seconds = 10) {
    return world_.StepUntilAnswered(done, seconds);
  }

  World& GetWorld() { return world_; }
  const std::string& DataFolder() const { return folder_.Path(); }

 private:
  static World::Options Options(const std::string& folder) {
    World::Options o;
    o.dataFolder = folder;
    return o;
  }

  TempFolder folder_;
  World world_;
};

}  // namespace testsupport
