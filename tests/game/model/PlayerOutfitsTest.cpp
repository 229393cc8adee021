// The outfits as a save holds them, a damaged or an old save among them: what is worn, what is
// owned, and a purchase that changes the save only when it goes through.
#include <gtest/gtest.h>

#include "game/model/PlayerOutfits.h"
#include "platform/storage/Prefs.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/World.h"

namespace {

using platform::Prefs;

// Writes owned and selected outfits straight into Prefs, or buys and selects them, and checks what
// is then worn, owned and saved. The owned outfits are one string of ids separated by bars, and
// the first outfit counts as owned without being listed. Purchases are paid from the level model's
// diamonds, so the fixture drops any earlier model after loading the tables.
class PlayerOutfitsTest : public ::testing::Test {
 protected:
  PlayerOutfitsTest() {
    EXPECT_TRUE(flowtest::LoadShippedTables());
    LevelModel::Instance().Dispose();
  }
  testsupport::World world;
};

TEST_F(PlayerOutfitsTest, WhatASaveHoldsIsWornOnlyWhileItIsOwned) {
  struct Case {
    const char* owned;
    int selected;
    int worn;
    const char* why;
  };
  // In the last case 99 is on the owned list, yet the table has no such outfit, so outfit 1 is
  // worn.
  const Case cases[] = {
      {"", 0, 1, "a fresh install wears the first outfit"}, {"2|3", 3, 3, "a bought outfit"},
      {"2", 3, 1, "a selection that was never bought"},     {"2|x|", 2, 2, "a damaged list keeps what it can read"},
      {"2|99", 99, 1, "an outfit the table no longer has"},
  };
  for (const Case& c : cases) {
    Prefs::SetString(PlayerOutfits::OwnedKey, c.owned);
    Prefs::SetInt(PlayerOutfits::SelectedKey, c.selected);
    ASSERT_TRUE(PlayerOutfits::Selected());
    EXPECT_EQ(PlayerOutfits::Selected()->Id, c.worn) << c.why;
  }
  EXPECT_TRUE(PlayerOutfits::Owns(1)) << "the first outfit is everybody's";
  EXPECT_FALSE(PlayerOutfits::Owns(99));
}

TEST_F(PlayerOutfitsTest, APurchaseChangesTheSaveOnlyWhenItGoesThrough) {
  LevelModel& model = LevelModel::Instance();
  // Outfit 2 costs 50, so 49 is one short and the 50 set further down leaves exactly 0.
  model.diamond = 49;
  EXPECT_EQ(PlayerOutfits::Buy(2), PlayerOutfits::BuyResult::NotEnoughDiamonds);
  EXPECT_EQ(PlayerOutfits::Buy(1), PlayerOutfits::BuyResult::AlreadyOwned);
  EXPECT_EQ(PlayerOutfits::Buy(42), PlayerOutfits::BuyResult::NoSuchOutfit);
  EXPECT_FALSE(PlayerOutfits::Select(2)) << "nobody wears what they have not bought";
  EXPECT_FALSE(Prefs::HasKey(PlayerOutfits::OwnedKey));
  EXPECT_FALSE(Prefs::HasKey(LevelModel::LevelDiamondKey));
  EXPECT_EQ(model.diamond, 49);

  model.diamond = 50;
  EXPECT_EQ(PlayerOutfits::Buy(2), PlayerOutfits::BuyResult::Bought);
  EXPECT_EQ(model.diamond, 0);
  // The fallback of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt(LevelModel::LevelDiamondKey, -1), 0);
  EXPECT_EQ(Prefs::GetString(PlayerOutfits::OwnedKey), "2");
  // Buying also puts the outfit on; Select was not called for it.
  EXPECT_EQ(PlayerOutfits::Selected()->Id, 2);
  EXPECT_TRUE(PlayerOutfits::Select(1)) << "the first one can be put back on";
  EXPECT_EQ(PlayerOutfits::Selected()->Id, 1);
}

}  // namespace
