// The shop shows each outfit's name through the text table: every name of the outfit table is
// one of its keys.
#include <gtest/gtest.h>

#include "game/config/tables/OutfitConfig.h"
#include "tests/lang/ShippedTexts.h"

namespace {

TEST(OutfitNames, EveryOutfitsNameIsAKeyOfTheTextTable) {
  const std::set<std::string> keys = langtest::ShippedKeys();
  const std::string bytes = langtest::ReadFile(langtest::kSourceDir / "data/Config/OutfitConfig.bytes");
  auto table = OutfitConfig::Create(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), true);
  ASSERT_TRUE(table);
  ASSERT_GE(table->GetDataDic().Values().size(), 9u);
  for (const auto& row : table->GetDataDic().Values())
    EXPECT_TRUE(keys.contains(row->Name)) << "outfit " << row->Id << ": \"" << row->Name << "\"";
}

}  // namespace
