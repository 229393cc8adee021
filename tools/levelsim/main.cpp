// levelsim: prints the level balance of the shipped tables as Markdown (kept in
// docs/levels.md). --data DIR reads another data folder; --check exits with 1 when a level is
// unbalanced or the tables do not fit together.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "BalanceReport.h"
#include "RaceModel.h"
#include "game/config/DataInitTab.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfigDataMgr.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/config/tables/TableTexts.h"
#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace {

// Loads the configuration tables, computes the balance of each level and prints the report.
// LoadTables has to run before main fetches anything from GameConfig, since it feeds the table
// readers and then initialises the managers. The resulting balances go through ToolProblems for a
// check of the tools and then into the Markdown tables. Load failures, unbalanced levels and tool
// problems come together in the exit status.
bool LoadTables(const fs::path& dataFolder) {
  bool ok = true;
  for (const auto& [name, reader] : DataInitTab::dataInitFuncTab) {
    const fs::path path = dataFolder / TableTexts::TableFilePath(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << path.string() << ": cannot be read\n";
      ok = false;
      // Going on to the next table lets one run name all the unreadable files.
      continue;
    }
    // The parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    reader(bytes);
  }
  // InitFromTables stands on the left so that it runs even after a file failed; the other order
  // would skip it.
  return GameConfig::InitFromTables() && ok;
}

// Every door type a level uses needs a tool, and three different tools to offer.
std::vector<std::string> ToolProblems(const std::vector<LevelBalance>& levels) {
  std::vector<std::string> problems;
  auto tools = GameConfig::Get<WeaponConfigDataMgr>();
  std::vector<int> checked;
  for (const LevelBalance& balance : levels) {
    for (int door : balance.level->Doors) {
      // A door type is looked at once, where it first appears, so its problem is not repeated for
      // later levels.
      if (std::find(checked.begin(), checked.end(), door) != checked.end()) continue;
      checked.push_back(door);
      try {
        if (tools->GetRandomConfigs(static_cast<EDoorType>(door)).size() != 3) {
          problems.push_back("door type " + std::to_string(door) + ": fewer than three tools to offer");
        }
      } catch (const std::out_of_range&) {
        problems.push_back("door type " + std::to_string(door) + ": no tool opens it");
      }
    }
  }
  return problems;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path dataFolder = fs::path(DR_SOURCE_DIR) / "data";
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check")
      check = true;
    else if (arg == "--data" && i + 1 < argc)
      dataFolder = argv[++i];
    else {
      std::cerr << "usage: levelsim [--data DIR] [--check]\n";
      return 2;
    }
  }
  const bool loaded = LoadTables(dataFolder);

  auto levels = GameConfig::Get<LevelConfigDataMgr>();
  RaceModel model(*GameConfig::Get<DoorConfigDataMgr>(), *GameConfig::Get<DamageConfigDataMgr>());
  std::vector<LevelBalance> balances;
  // An empty level table starts out as unbalanced, so --check does not pass for want of levels.
  bool balanced = loaded && levels->Count() > 0;
  for (const auto& level : levels->GetAllConfig()) {
    LevelBalance balance{level, std::nullopt, {}};
    balance.times = model.Level(*level, balance.problem);
    // The verdict is read before the balance is moved into the list.
    balanced = balanced && balance.Balanced();
    balances.push_back(std::move(balance));
  }
  const std::vector<std::string> problems = ToolProblems(balances);

  std::cout << LevelTableMarkdown(balances) << "\n" << DoorTableMarkdown(model, *GameConfig::Get<DoorConfigDataMgr>());
  // Problems go to the error stream, which keeps them out of a report redirected to a file.
  for (const std::string& problem : problems) std::cerr << problem << "\n";
  if (!loaded) std::cerr << "the tables in " << dataFolder.string() << " did not all load\n";
  // Without --check the status is 0 even when problems were printed.
  return check && (!balanced || !problems.empty()) ? 1 : 0;
}
