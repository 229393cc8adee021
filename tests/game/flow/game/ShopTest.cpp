// The shop of the player's looks through the real game: the start panel's button opens it, a
// finger presses its cards, and the best bot plays the level after. An outfit the diamonds do not
// reach is refused with a line that says so; a bought one takes its price, is worn, is saved, runs
// the next level on the runner and is still worn at the next launch.
#include <gtest/gtest.h>

#include "framework/lang/LanguageManager.h"
#include "game/model/PlayerOutfits.h"
#include "game/ui/ShopPanel.h"
#include "game/ui/StartPanel.h"
#include "platform/assets/ResourceStore.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/ui/Text.h"
#include "tests/game/flow/game/BotPlay.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace flowtest;
using platform::Prefs;

const std::string kShop = "UIRoot/Canvas/Up/ShopPanel";
const std::string kSkinsButton = std::string(kStartPanel) + "/SkinsBtn";
const std::string kRunnerHead = "Player/TT/TT Pelvis/TT Spine/TT Spine1/TT Spine2/TT Neck/TT Head";

std::string Card(int n) { return kShop + "/Items/Item" + std::to_string(n) + "/Btn"; }

platform::SceneObject* Object(const std::string& path) { return platform::Engine::Current().Scenes().Find(path); }

std::string TextAt(const std::string& path) {
  platform::SceneObject* object = Object(path);
  platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
  return text ? text->GetText() : "";
}

// A text of the table as the player's language shows it.
std::string InLanguage(const char* key) { return qlFW::LanguageManager::Instance().GetText(key); }

bool Shown(const std::string& path) {
  platform::SceneObject* object = Object(path);
  return object && object->ActiveInHierarchy();
}

// Whether the runner's head is the one the outfit's model was made with.
bool RunnerWears(const std::string& model) {
  platform::SceneObject* head = Object(kRunnerHead);
  auto* filter = head ? head->GetComponent<platform::MeshFilter>() : nullptr;
  auto made = platform::ResourceStore::Current().Load<platform::Mesh>("Roles/Meshes/" + model + "_TTHead");
  return filter && made && filter->GetMesh() == made;
}

std::vector<LoggedEvent> ShopEvents() {
  std::vector<LoggedEvent> events = ReadEventLog();
  std::erase_if(events, [](const LoggedEvent& e) { return e.name.rfind("shop_", 0) != 0; });
  return events;
}

// Once the start panel has come in, as a player sees it.
void OpenShop(BotPlay& play) {
  ASSERT_TRUE(play.world.StepUntil([] { return ButtonReady(kSkinsButton.c_str()); }));
  play.world.StepSeconds(StartPanel::kPlayFadeSeconds);
  play.finger.TapOn(kSkinsButton);
  ASSERT_TRUE(
      play.world.StepUntil([] { return ButtonReady((kShop + "/CloseBtn").c_str()) && ButtonReady(Card(9).c_str()); }));
}

TEST(Shop, AnOutfitDearerThanTheDiamondsHeldIsRefusedAndSaysSo) {
  BotPlay play(1, 30);
  OpenShop(play);
  EXPECT_EQ(TextAt(Card(1) + "/Text"), InLanguage(ShopPanel::kSelectedKey)) << "the first look is worn from the start";
  EXPECT_EQ(TextAt(Card(2) + "/Text"), "50");
  EXPECT_FALSE(Shown(kShop + "/Notice"));
  play.finger.TapOn(Card(2));
  play.world.Step();
  EXPECT_TRUE(Shown(kShop + "/Notice"));
  EXPECT_EQ(TextAt(kShop + "/Notice/Text"), qlFW::LanguageManager::Instance().GetText("shop.not_enough"));
  EXPECT_EQ(TextAt(Card(2) + "/Text"), "50") << "still locked";
  EXPECT_EQ(TextAt(kShop + "/Diamond/Num"), "30");
  EXPECT_EQ(LevelModel::Instance().diamond, 30);
  EXPECT_EQ(Prefs::GetInt(LevelModel::LevelDiamondKey), 30);
  EXPECT_FALSE(Prefs::HasKey(PlayerOutfits::OwnedKey));
  EXPECT_TRUE(ShopEvents().empty());
  EXPECT_TRUE(RunnerWears("Runner"));
  play.world.StepSeconds(ShopPanel::kNoticeSeconds + 0.1f);
  EXPECT_FALSE(Shown(kShop + "/Notice")) << "the line goes after a moment";
}

TEST(Shop, ABoughtOutfitIsWornSavedAndRunsTheNextLevel) {
  testsupport::TempFolder temp;
  testsupport::World::Options options;
  options.persistentFolder = temp / "save";
  {
    BotPlay play(options, [] {
      Prefs::SetInt(LevelModel::levelIndexKey, 1);
      Prefs::SetInt(LevelModel::LevelDiamondKey, 60);
    });
    OpenShop(play);
    play.finger.TapOn(Card(2));
    play.world.Step();
    EXPECT_EQ(TextAt(Card(2) + "/Text"), InLanguage(ShopPanel::kSelectedKey));
    EXPECT_EQ(TextAt(Card(1) + "/Text"), InLanguage(ShopPanel::kSelectKey));
    EXPECT_EQ(TextAt(Card(3) + "/Text"), "120");
    EXPECT_EQ(TextAt(kShop + "/Diamond/Num"), "10");
    EXPECT_EQ(Prefs::GetInt(LevelModel::LevelDiamondKey), 10);
    EXPECT_EQ(Prefs::GetString(PlayerOutfits::OwnedKey), "2");
    EXPECT_EQ(Prefs::GetInt(PlayerOutfits::SelectedKey), 2);
    EXPECT_TRUE(RunnerWears("Sprinter")) << "the runner behind the shop changes at once";
    std::vector<LoggedEvent> shop = ShopEvents();
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0].name, "shop_buy");
    EXPECT_EQ(shop[0].parameters.dump(), R"({"diamonds":"10","outfit_id":"2","price":"50"})");
    EXPECT_EQ(shop[1].name, "shop_select");

    play.finger.TapOn(kShop + "/CloseBtn");
    ASSERT_TRUE(play.world.StepUntil([] { return !IsOpen(kShop.c_str()); }));
    EXPECT_EQ(TextAt(std::string(kStartPanel) + "/Diamond/Num"), "10") << "the start panel shows what is left";
    ASSERT_TRUE(play.PlayUntil([] { return LevelModel::Instance().LevelIndex == 2 && IsOpen(kLevelPanel); }));
    EXPECT_TRUE(RunnerWears("Sprinter")) << "the next level runs in it";
    Prefs::Save();
  }
  BotPlay again(options);
  again.world.Step(2);
  EXPECT_TRUE(RunnerWears("Sprinter")) << "and so does the next launch";
}

}  // namespace
