// Helpers of the config tests: table files built in memory from a header and rows, files of
// the repository, and the shipped tables loaded the way the game loads them.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/config/DataInitTab.h"
#include "game/config/GameConfig.h"
#include "game/config/tables/TableFile.h"
#include "game/config/tables/TableTexts.h"
#include "platform/core/Log.h"

namespace configtest {

// Names and key flags as given; every column typed "int" unless types are given.
inline TableHeader Header(std::vector<std::string> names, std::vector<std::string> flags,
                          std::vector<std::string> types = {}) {
  if (types.empty()) types.assign(names.size(), "int");
  return {"test table", 0, std::move(names), std::move(types), std::move(flags)};
}

template <typename TRow>
std::vector<std::uint8_t> TableBytes(TableHeader header, std::vector<TRow> rows) {
  return WriteTableFile(TableFileContents<TRow>{std::move(header), std::move(rows)});
}

inline std::string RepoPath(const std::string& relative) { return std::string(DR_SOURCE_DIR) + "/" + relative; }

inline std::string ReadRepoText(const std::string& relative) {
  std::ifstream in(RepoPath(relative), std::ios::binary);
  EXPECT_TRUE(in) << relative << " cannot be read";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::uint8_t> ReadRepoBytes(const std::string& relative) {
  const std::string text = ReadRepoText(relative);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

// data/Config through the registered readers, then into GameConfig as the start-up does.
inline bool LoadShippedTables() {
  for (const auto& [name, reader] : DataInitTab::dataInitFuncTab)
    reader(ReadRepoBytes("data/" + TableTexts::TableFilePath(name)));
  return GameConfig::InitFromTables();
}

// Keeps expected errors off the console and records them for the test.
class ConfigTest : public ::testing::Test {
 protected:
  ConfigTest() { platform::Log::SetConsole(false); }
  ~ConfigTest() override { platform::Log::SetConsole(true); }

  platform::LogCapture log;
};

}  // namespace configtest
