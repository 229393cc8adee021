// Localisation: the language from the device, the text tables, the {0} fill, the font of the
// language.
#include <gtest/gtest.h>

#include "framework/lang/LanguageCodes.h"
#include "framework/lang/LanguageManager.h"
#include "framework/qlFWStart.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "tests/support/TestData.h"
#include "tests/support/World.h"

using namespace qlFW;
using namespace platform;

namespace {

// Feeds small text tables to the language manager and checks what reaches texts and images for a
// given device language. A test sets the device first, since Init reads the language from it, then
// calls SetConfig with rows and asks for texts by key. Fields pairs column names with members,
// which is how the manager can match a column to a language without knowing this type. Fonts and
// pictures arrive on later frames, so those tests step the world until the result is there. The
// last test covers the mapping between language tags and supported languages.
struct Row {
  std::string Id, ChineseSimplified, English, Japanese, French, Klingon;
  static constexpr auto Fields() {
    struct F {
      std::string_view name;
      std::string Row::*member;
    };
    return std::tuple{F{"Id", &Row::Id},           F{"ChineseSimplified", &Row::ChineseSimplified},
                      F{"English", &Row::English}, F{"Japanese", &Row::Japanese},
                      F{"French", &Row::French},   F{"Klingon", &Row::Klingon}};
  }
};

// The values follow the member order of Row, so "play" reads "Jouer" in the French column. The
// Klingon column belongs to no known language and is there to provoke the error about it.
const std::vector<Row> kRows = {{"play", "开始", "Play", "スタート", "Jouer", "Qapla"},
                                {"level", "第{0}关", "Level {0}", "レベル{0}", "Niveau {0}", "{0}"}};

// A world whose device speaks `language`.
class LanguageWorld {
 public:
  // The members are built before this body runs, so the manager is obtained inside a living world;
  // the device language is set afterwards, which is early enough because it is only read in Init.
  explicit LanguageWorld(SystemLanguage language) {
    DeviceInfo info;
    info.language = language;
    Device::Set(info);
  }
  // The device setting is global, so it is put back before the next test or loop pass sees it.
  ~LanguageWorld() { Device::Reset(); }

  // The text sits on an object made with a RectTransform, and it starts without a font, which the
  // font test relies on.
  Text& NewText() { return *SceneObject::CreateWith<RectTransform>("T")->AddComponent<Text>(); }

  testsupport::World world;
  // Declared after the world because members are initialised in order and the manager must be
  // fetched once the world exists.
  LanguageManager& language = LanguageManager::Instance();
};

TEST(LanguageManager, PicksTheLanguageFromTheDevice) {
  struct Case {
    SystemLanguage device, used;
    bool chinese;
  };
  // Both other Chinese settings fold into simplified Chinese, supported languages stay as they
  // are, and an unsupported or unknown one such as Italian becomes English.
  const Case cases[] = {{SystemLanguage::ChineseTraditional, SystemLanguage::ChineseSimplified, true},
                        {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified, true},
                        {SystemLanguage::ChineseSimplified, SystemLanguage::ChineseSimplified, true},
                        {SystemLanguage::Japanese, SystemLanguage::Japanese, false},
                        {SystemLanguage::Korean, SystemLanguage::Korean, false},
                        {SystemLanguage::Portuguese, SystemLanguage::Portuguese, false},
                        {SystemLanguage::Turkish, SystemLanguage::Turkish, false},
                        {SystemLanguage::Italian, SystemLanguage::English, false},
                        {SystemLanguage::Unknown, SystemLanguage::English, false}};
  for (const Case& c : cases) {
    // A fresh world for each case keeps one language's state from reaching the next.
    LanguageWorld w(c.device);
    w.language.Init("", "");
    EXPECT_EQ(w.language.Language, c.used) << static_cast<int>(c.device);
    EXPECT_EQ(w.language.IsChinese, c.chinese) << static_cast<int>(c.device);
    EXPECT_EQ(w.language.CurrentFont(), nullptr) << "empty font paths load no font";
    EXPECT_EQ(w.language.GetText("Play"), "Play") << "before any table a key is its own text";
  }
}

TEST(LanguageManager, TextsComeFromTheLanguagesColumnAndAMissingKeyShowsItself) {
  LanguageWorld w(SystemLanguage::French);
  w.language.Init("", "");
  w.language.SetConfig(kRows);
  EXPECT_TRUE(w.world.Log().Contains(LogLevel::Error, "Unknown Language @ Klingon ")) << "a column of no language";
  EXPECT_EQ(w.language.GetText("play"), "Jouer");
  Text& text = w.NewText();
  // Asking for the font change is harmless here although no font was loaded: the text is still
  // set, and to the key itself.
  w.language.SetText(text, "nowhere", true);
  EXPECT_EQ(text.GetText(), "nowhere");
  // Both rows carry the id "a", so the second collides with the first while the columns are read.
  w.language.SetConfig(std::vector<Row>{{"a", "1", "2", "3", "4", "5"}, {"a", "6", "7", "8", "9", "0"}});
  EXPECT_TRUE(w.world.Log().Contains(LogLevel::Error, "Unknown Language @ ChineseSimplified ")) << "a repeated id";
}

TEST(LanguageManager, ALanguageTheTableLacksPlaysInEnglish) {
  LanguageWorld w(SystemLanguage::German);
  w.language.Init("", "");
  w.language.SetConfig(kRows);
  // The chosen language stays German even though the table has no German column; only the texts
  // fall back to the English one.
  EXPECT_EQ(w.language.Language, SystemLanguage::German);
  EXPECT_TRUE(w.world.Log().Contains(LogLevel::Error, "Language Config Error: German"));
  EXPECT_EQ(w.language.GetText("play"), "Play");
}

TEST(LanguageManager, TheFormatFillsEveryPlaceholderOnce) {
  LanguageWorld w(SystemLanguage::English);
  w.language.Init("", "");
  w.language.SetConfig(std::vector<Row>{{"level", "", "Level {0}", "", "", ""},
                                        {"twice", "", "{0} and {0}", "", "", ""},
                                        {"none", "", "No number", "", "", ""}});
  Text& text = w.NewText();
  // The third case passes "{0}" as the value: it must appear as it is, so inserted text is not
  // filled again. The last shows that a missing key, standing in for its own text, still has its
  // placeholder filled.
  const std::tuple<std::string, std::string, std::string> cases[] = {{"level", "12", "Level 12"},
                                                                     {"twice", "7", "7 and 7"},
                                                                     {"level", "{0}", "Level {0}"},
                                                                     {"none", "3", "No number"},
                                                                     {"absent {0}", "5", "absent 5"}};
  for (const auto& [key, value, shown] : cases) {
    w.language.SetTextForamt(text, key, value, false);
    EXPECT_EQ(text.GetText(), shown) << key << " with " << value;
  }
}

// The CJK font for Chinese, Japanese and Korean, the other for the rest; a text asked for with a
// font change gets it, also when it was shown before the font had arrived.
TEST(LanguageManager, TheLanguagesFontReachesTheTextsThatAskForIt) {
  // One character from each script serves as a probe: a font that has the glyph can show that
  // language.
  const std::pair<SystemLanguage, uint32_t> cases[] = {
      {SystemLanguage::Japanese, U'タ'}, {SystemLanguage::Korean, U'시'}, {SystemLanguage::Russian, U'Ж'}};
  for (auto [device, character] : cases) {
    LanguageWorld w(device);
    w.language.Init(qlFWStart::kChineseFontPath, qlFWStart::kOtherFontPath);
    // Both texts are set before the font has arrived. One asks for the font change and the other
    // does not, so only the first may be given the font later.
    Text& early = w.NewText();
    Text& unchanged = w.NewText();
    w.language.SetText(early, "play", true);
    w.language.SetText(unchanged, "play", false);
    // The font loads over later frames, and nothing below is meaningful until it is there.
    ASSERT_TRUE(w.world.StepUntilAnswered([&] { return w.language.CurrentFont() != nullptr; }));
    const std::shared_ptr<Font> font = w.language.CurrentFont();
    EXPECT_TRUE(font->HasGlyph(character)) << font->Name();
    // The two sides must agree in both directions: a CJK font for Japanese and Korean, and a font
    // without that mark in its name for Russian.
    EXPECT_EQ(font->Name().find("CJK") != std::string::npos, LanguageManager::UsesCjkFont(device)) << font->Name();
    EXPECT_EQ(early.GetFont(), font) << "shown before the font arrived";
    EXPECT_EQ(unchanged.GetFont(), nullptr);
    Text& late = w.NewText();
    w.language.SetText(late, "play", true);
    // With the font already present, the text gets it within the call, with no frame stepped in
    // between.
    EXPECT_EQ(late.GetFont(), font);
  }
}

// An image that holds words is the picture the key's text names in the panel's "Images" folder
// (ribbon_ja is 32 pixels wide, ribbon_en 16); a language whose picture is missing shows the
// English one, and a key without a text hides the image rather than draw a bare box.
TEST(LanguageManager, AnImageByKeyIsThePictureItsTextNamesBesideThePanel) {
  // The expected side length tells which picture was used: 32 means the Japanese one was found, 16
  // means French fell back to the English one.
  const std::pair<SystemLanguage, float> cases[] = {{SystemLanguage::Japanese, 32}, {SystemLanguage::French, 16}};
  for (auto [device, size] : cases) {
    // This world is built over the test data folder, which LanguageWorld does not offer, so the
    // device is set and reset by hand in this loop.
    testsupport::World world(testsupport::WithTestData());
    DeviceInfo info;
    info.language = device;
    Device::Set(info);
    LanguageManager& language = LanguageManager::Instance();
    language.Init("", "");
    // The cells are picture names here rather than words to show. The French cell names ribbon_fr,
    // so the fallback is caused by the absent picture and not by an empty cell.
    language.SetConfig(std::vector<Row>{{"ribbon", "ribbon_zh", "ribbon_en", "ribbon_ja", "ribbon_fr", ""}});
    // Maps a panel name to its resource path, from which the folder holding the panel's pictures
    // follows; other names give an empty path.
    language.SetPanelPaths([](const std::string& uiName) { return uiName == "TestPanel" ? "UI/Test/TestPanel" : ""; });
    auto* image = SceneObject::CreateWith<RectTransform>("Title")->AddComponent<Image>();
    // Starting disabled makes the later check prove that setting a picture switches the image on.
    image->SetEnabled(false);
    language.SetImage("TestPanel", *image, "ribbon", true);
    ASSERT_TRUE(world.StepUntilAnswered([&] { return image->GetSprite() != nullptr; })) << static_cast<int>(device);
    EXPECT_EQ(static_cast<RectTransform&>(image->GetTransform()).SizeDelta(), Vector2(size, size)) << "its native size";
    EXPECT_TRUE(image->Enabled());
    // The image still holds the picture from the call above, so this also checks that the old one
    // is removed.
    language.SetImage("TestPanel", *image, "no such key", true);
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_FALSE(image->Enabled());
    Device::Reset();
  }
}

TEST(LanguageCodes, ATagCountsByItsLanguageWhateverItsRegionOrCase) {
  // Hyphen and underscore both separate the region, and endings such as ".UTF-8" or "@euro" are
  // ignored. "in" is the older code for Indonesian. "xx-BR" gives nothing, so a known region does
  // not rescue an unknown language.
  const std::pair<std::string, std::optional<SystemLanguage>> cases[] = {
      {"en", SystemLanguage::English},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"ZH-hans", SystemLanguage::ChineseSimplified},
      {"pt-BR", SystemLanguage::Portuguese},
      {"pt-br", SystemLanguage::Portuguese},
      {"id", SystemLanguage::Indonesian},
      {"en-US", SystemLanguage::English},
      {"en_GB.UTF-8", SystemLanguage::English},
      {"es-MX", SystemLanguage::Spanish},
      {"es_419", SystemLanguage::Spanish},
      {"pt", SystemLanguage::Portuguese},
      {"pt-PT", SystemLanguage::Portuguese},
      {"zh", SystemLanguage::ChineseSimplified},
      {"zh-CN", SystemLanguage::ChineseSimplified},
      {"zh-SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans-SG", SystemLanguage::ChineseSimplified},
      // Traditional Chinese has no texts of its own: it reads the simplified ones.
      {"zh-TW", SystemLanguage::ChineseSimplified},
      {"zh-Hant", SystemLanguage::ChineseSimplified},
      {"de-AT", SystemLanguage::German},
      {"fr_CA.UTF-8", SystemLanguage::French},
      {"ru-RU", SystemLanguage::Russian},
      {"tr_TR@euro", SystemLanguage::Turkish},
      {"ko-KR", SystemLanguage::Korean},
      {"ja_JP.eucJP", SystemLanguage::Japanese},
      {"in_ID", SystemLanguage::Indonesian},
      {"it", std::nullopt},
      {"it-IT", std::nullopt},
      {"tlh", std::nullopt},
      {"xx-BR", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [tag, language] : cases) EXPECT_EQ(LanguageOfTag(tag), language) << tag;
  // Fixes both the order and the spelling of the codes; only Chinese and Portuguese carry a second
  // part.
  EXPECT_EQ(LanguageCodeList(), "en, zh-Hans, ja, ko, es, pt-BR, fr, de, ru, tr, id");
  // Each supported language must survive the way to its code and back, which would break if a code
  // were listed that the tag reader does not map to the same language.
  for (const GameLanguage& game : GameLanguages())
    EXPECT_EQ(LanguageOfTag(CodeOfLanguage(game.language)), game.language);
}

}  // namespace
