// Reading the four shipped config tables, the start-up's share of the config work; the goal is
// well under 1 ms for all four: the raw tables alone, with the conversion into GameConfig, and
// from the files on disk.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/config/DataInitTab.h"
#include "game/config/GameConfig.h"
#include "game/config/tables/TableTexts.h"

namespace {

// The repository's data folder, found from this source file.
const std::filesystem::path kData = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::vector<std::uint8_t>> ShippedBytes() {
  std::vector<std::vector<std::uint8_t>> files;
  for (const auto& [name, reader] : DataInitTab::dataInitFuncTab)
    files.push_back(ReadFile(kData / TableTexts::TableFilePath(name)));
  return files;
}

void ReadAll(const std::vector<std::vector<std::uint8_t>>& files) {
  std::size_t i = 0;
  for (const auto& [name, reader] : DataInitTab::dataInitFuncTab) reader(files[i++]);
}

void BM_ReadShippedTables(benchmark::State& state) {
  const auto files = ShippedBytes();
  for (auto _ : state) ReadAll(files);
}
BENCHMARK(BM_ReadShippedTables)->Unit(benchmark::kMicrosecond);

void BM_ReadShippedTablesIntoGameConfig(benchmark::State& state) {
  const auto files = ShippedBytes();
  for (auto _ : state) {
    ReadAll(files);
    benchmark::DoNotOptimize(GameConfig::InitFromTables());
  }
}
BENCHMARK(BM_ReadShippedTablesIntoGameConfig)->Unit(benchmark::kMicrosecond);

void BM_LoadShippedTablesFromDisk(benchmark::State& state) {
  for (auto _ : state) {
    ReadAll(ShippedBytes());
    benchmark::DoNotOptimize(GameConfig::InitFromTables());
  }
}
BENCHMARK(BM_LoadShippedTablesFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
