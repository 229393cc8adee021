// The shipped text table as the tests read it: the rows of data/Config/Language.bytes, and the
// languages with their codes.
#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/config/tables/Language.h"

namespace langtest {

inline const std::filesystem::path kSourceDir = DR_SOURCE_DIR;

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<LanguageItem> ShippedRows() {
  const std::string bytes = ReadFile(kSourceDir / "data/Config/Language.bytes");
  const std::vector<std::uint8_t> buffer(bytes.begin(), bytes.end());
  auto table = Language::Create(buffer, true);
  std::vector<LanguageItem> rows;
  for (const auto& row : table->GetDataDic().Values()) rows.push_back(*row);
  return rows;
}

inline std::set<std::string> ShippedKeys() {
  std::set<std::string> keys;
  for (const LanguageItem& row : ShippedRows()) keys.insert(row.Id);
  return keys;
}

}  // namespace langtest
