// Local data records in the preference store: created with defaults once, read back, cleared,
// saved only when asked, and a damaged text reaching the caller without being overwritten.
#include <gtest/gtest.h>

#include "framework/res/AbstractLocalData.h"
#include "platform/storage/Prefs.h"
#include "tests/framework/res/ResFixture.h"

namespace doorrace::records {

// Defines two small records and follows them through the preference store. Load returns a copy
// read from the stored JSON, or makes the defaults and stores them when there is none; later
// changes reach the store only through Save. Fields names the members for the JSON, and the static
// counter shows how often defaults were made, across all copies.
struct Wallet : qlFW::Res::AbstractLocalData<Wallet> {
  int coins = 0;
  std::string owner;
  std::vector<int> levels;
  static inline int defaultsMade = 0;

  template <class V>
  void Fields(V& v) {
    v("coins", coins);
    v("owner", owner);
    v("levels", levels);
  }
  void SetDefaultValue() override {
    ++defaultsMade;
    coins = 100;
    owner = "player";
    levels = {1};
  }
};

}  // namespace doorrace::records

// Declared outside any namespace so that its key has no prefix.
struct Plain : qlFW::Res::AbstractLocalData<Plain> {
  int value = 0;
  template <class V>
  void Fields(V& v) {
    v("value", value);
  }
  void SetDefaultValue() override { value = 7; }
};

namespace restest {
namespace {

using doorrace::records::Wallet;
using platform::Prefs;

class LocalDataTest : public ResTest {
 protected:
  // The counter is static and outlives a test, so it starts again from zero here.
  LocalDataTest() { Wallet::defaultsMade = 0; }
};

TEST_F(LocalDataTest, TheKeyIsTheFullClassNameWithDots) {
  EXPECT_EQ(Wallet::Key(), "doorrace.records.Wallet");
  EXPECT_EQ(Plain::Key(), "Plain");
}

TEST_F(LocalDataTest, LoadCreatesAndSavesTheDefaultsOnceThenReadsThemBack) {
  EXPECT_FALSE(Prefs::HasKey(Wallet::Key()));
  Wallet first = Wallet::Load();
  EXPECT_EQ(first.coins, 100);
  EXPECT_EQ(Wallet::defaultsMade, 1);
  ASSERT_TRUE(Prefs::HasKey(Wallet::Key()));
  // The exact text fixes the stored format: members in the order Fields visits them, indented by
  // four spaces.
  EXPECT_EQ(Prefs::GetString(Wallet::Key()),
            "{\n    \"coins\": 100,\n    \"owner\": \"player\",\n    \"levels\": [\n        1\n    ]\n}");

  Wallet second = Wallet::Load();
  EXPECT_EQ(Wallet::defaultsMade, 1) << "read back, not made again";
  EXPECT_EQ(second.coins, 100);
  EXPECT_EQ(second.owner, "player");
  EXPECT_EQ(second.levels, std::vector<int>{1});

  Wallet::Clear();
  EXPECT_FALSE(Prefs::HasKey(Wallet::Key()));
  // The result is dropped on purpose: loading alone must store the defaults again.
  Wallet::Load();
  EXPECT_EQ(Wallet::defaultsMade, 2);
  EXPECT_TRUE(Prefs::HasKey(Wallet::Key()));
}

TEST_F(LocalDataTest, ChangesStayInMemoryUntilSaved) {
  Wallet wallet = Wallet::Load();
  std::string stored = Prefs::GetString(Wallet::Key());
  wallet.coins = 250;
  wallet.levels.push_back(2);
  EXPECT_EQ(Prefs::GetString(Wallet::Key()), stored);
  wallet.Save();
  // A second load reads the store afresh, so it shows what Save wrote rather than the object in
  // memory.
  Wallet again = Wallet::Load();
  EXPECT_EQ(again.coins, 250);
  EXPECT_EQ(again.levels, (std::vector<int>{1, 2}));
}

TEST_F(LocalDataTest, AStoredNullCountsAsMissingAndMissingMembersKeepTheirStartValues) {
  Prefs::SetString(Wallet::Key(), "null");
  EXPECT_EQ(Wallet::Load().coins, 100);
  EXPECT_EQ(Wallet::defaultsMade, 1);
  Prefs::SetString(Wallet::Key(), R"({"coins": 5})");
  Wallet partial = Wallet::Load();
  EXPECT_EQ(partial.coins, 5);
  // The owner is empty, not "player": once a record is found, SetDefaultValue is not called to
  // fill its gaps.
  EXPECT_EQ(partial.owner, "");
}

TEST_F(LocalDataTest, ADamagedTextReachesTheCallerAndIsLeftAsItIs) {
  // Three kinds of damage: text that breaks off, a word where a number belongs, and a list in
  // place of an object.
  for (const char* damaged : {"{\"coins\": ", "{\"coins\": \"many\"}", "[1, 2]"}) {
    Prefs::SetString(Wallet::Key(), damaged);
    EXPECT_THROW(Wallet::Load(), nlohmann::ordered_json::exception) << damaged;
    EXPECT_EQ(Prefs::GetString(Wallet::Key()), damaged);
  }
  // Falling back to defaults would have raised this count and replaced the player's stored text.
  EXPECT_EQ(Wallet::defaultsMade, 0);
}

}  // namespace
}  // namespace restest
