// The pictures that hold words follow the player's language through the real start-up, panels
// and the bot's taps: the win panel's title, the start panel's logo (also when the language
// changes while the game runs) and the label over the player.
#include <gtest/gtest.h>

#include "framework/lang/LanguageManager.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/flow/game/BotPlay.h"
#include "tests/lang/DeviceLocale.h"

using namespace flowtest;

namespace {

platform::Image* ImageAt(const std::string& path) {
  platform::SceneObject* object = platform::Engine::Current().Scenes().Find(path);
  return object ? object->GetComponent<platform::Image>() : nullptr;
}

// The picture an image shows: its sprite's name, or what it lacks.
std::string PictureAt(const std::string& path) {
  const platform::Image* image = ImageAt(path);
  if (!image) return "no image at " + path;
  if (!image->GetSprite()) return "no picture";
  return image->Enabled() ? image->GetSprite()->Name() : "hidden " + image->GetSprite()->Name();
}

struct Shown {
  std::string name;
  std::vector<uint8_t> pixels;
};

// The win panel's title as a bot that won its first level sees it.
Shown WinTitleIn(const char* locale) {
  langtest::DeviceLocale language(locale);
  BotPlay play(1, 0);
  EXPECT_TRUE(play.PlayToWinPanel());
  const std::string title = std::string(kWinPanel) + "/Title";
  EXPECT_TRUE(play.world.StepUntilAnswered([&] { return ImageAt(title)->GetSprite() != nullptr; }));
  const platform::Image& image = *ImageAt(title);
  EXPECT_TRUE(image.Enabled());
  EXPECT_EQ(image.GetSprite()->NativeSize(), platform::Vector2(620, 250));
  return {image.GetSprite()->Name(), image.GetSprite()->GetTexture()->Pixels()};
}

TEST(LanguagePictures, TheWinPanelsTitleIsTheLanguagesOwnPicture) {
  const Shown english = WinTitleIn("en_US.UTF-8");
  const Shown japanese = WinTitleIn("ja_JP.UTF-8");
  EXPECT_EQ(english.name, "win_title_en");
  EXPECT_EQ(japanese.name, "win_title_ja");
  ASSERT_EQ(english.pixels.size(), japanese.pixels.size());
  EXPECT_NE(english.pixels, japanese.pixels) << "the words on the ribbon differ";
}

TEST(LanguagePictures, TheLogoAndTheTextsFollowALanguageChangeWhileTheGameRuns) {
  langtest::DeviceLocale language("de_DE.UTF-8");
  BotPlay play(1, 0);
  const std::string logo = std::string(kStartPanel) + "/Logo";
  const std::string hint = std::string(kStartPanel) + "/Hint/Text";
  auto hintText = [&] {
    return platform::Engine::Current().Scenes().Find(hint)->GetComponent<platform::Text>()->GetText();
  };
  ASSERT_TRUE(play.world.StepUntilAnswered([&] { return PictureAt(logo) == "logo_de"; })) << PictureAt(logo);
  EXPECT_EQ(hintText(), "TIPPEN ZUM SPIELEN");

  qlFW::LanguageManager::Instance().ChangeLanguage(platform::SystemLanguage::Korean);
  EXPECT_TRUE(play.world.StepUntilAnswered([&] { return PictureAt(logo) == "logo_ko"; })) << PictureAt(logo);
  EXPECT_EQ(hintText(), "탭해서 시작");
  EXPECT_EQ(ImageAt(logo)->GetSprite()->NativeSize(), platform::Vector2(520, 228));

  // The panels opened after the change are in the new language too.
  ASSERT_TRUE(play.PlayUntil([] { return IsOpen(kLevelPanel); }));
  const std::string label = std::string(kLevelPanel) + "/Info/Player";
  EXPECT_TRUE(play.world.StepUntilAnswered([&] { return PictureAt(label) == "player_tag_ko"; })) << PictureAt(label);
}

}  // namespace
