// A game started on a device set to another language plays in it through the real start-up, the
// real panels and the bot's taps: the texts a player reads are that language's, in its font, and
// no key shows.
#include <gtest/gtest.h>

#include "framework/lang/LanguageManager.h"
#include "platform/ui/Text.h"
#include "tests/game/flow/game/BotPlay.h"
#include "tests/lang/DeviceLocale.h"
#include "tests/lang/ShippedTexts.h"

using namespace flowtest;

namespace {

std::string TextOf(const std::string& path) {
  platform::SceneObject* object = platform::Engine::Current().Scenes().Find(path);
  platform::Text* text = object ? object->GetComponent<platform::Text>() : nullptr;
  return text ? text->GetText() : "no text at " + path;
}

std::string FontOf(const std::string& path) {
  platform::Text* text = platform::Engine::Current().Scenes().Find(path)->GetComponent<platform::Text>();
  return text->EffectiveFont() ? text->EffectiveFont()->Name() : "none";
}

// Every text shown under the UI root that is a key rather than a text.
std::vector<std::string> KeysShown(const std::set<std::string>& keys) {
  std::vector<std::string> shown;
  platform::SceneObject* root = platform::Engine::Current().Scenes().Find("UIRoot");
  for (platform::Text* text : root->GetComponentsInChildren<platform::Text>())
    if (keys.contains(text->GetText())) shown.push_back(text->GetSceneObject().Name() + ": " + text->GetText());
  return shown;
}

TEST(PlayInALanguage, TheStartTheRaceAndTheWinSpeakTheDevicesLanguage) {
  struct Case {
    const char* locale;
    std::string tapToPlay, level, pickTool, next, font;
  };
  const Case cases[] = {
      {"ja_JP.UTF-8", "タップでスタート", "レベル1", "道具をえらぼう", "つづける", "NotoSansCJK-Subset"},
      {"de_DE.UTF-8", "TIPPEN ZUM SPIELEN", "Level 1", "WÄHLE DAS WERKZEUG", "WEITER", "DejaVuSans"},
  };
  const std::set<std::string> keys = langtest::ShippedKeys();
  for (const Case& c : cases) {
    langtest::DeviceLocale locale(c.locale);
    BotPlay play(1, 0);
    const std::string hint = std::string(kStartPanel) + "/Hint/Text";
    ASSERT_TRUE(
        play.world.StepUntilAnswered([] { return qlFW::LanguageManager::Instance().CurrentFont() != nullptr; }));
    EXPECT_EQ(TextOf(hint), c.tapToPlay);
    EXPECT_NE(FontOf(hint).find(c.font), std::string::npos) << FontOf(hint);
    EXPECT_EQ(TextOf(std::string(kStartPanel) + "/NextLevel"), c.level);
    EXPECT_TRUE(KeysShown(keys).empty()) << KeysShown(keys).front();

    ASSERT_TRUE(play.PlayUntil([] { return IsOpen(kLevelPanel); }));
    play.world.Step();
    EXPECT_EQ(TextOf(std::string(kLevelPanel) + "/LevelWeaponView/Title"), c.pickTool);
    EXPECT_EQ(TextOf(std::string(kLevelPanel) + "/Level"), c.level);

    ASSERT_TRUE(play.PlayToWinPanel());
    EXPECT_EQ(TextOf(std::string(kWinContinue) + "/Text"), c.next);
    EXPECT_TRUE(KeysShown(keys).empty()) << KeysShown(keys).front();
  }
}

}  // namespace
