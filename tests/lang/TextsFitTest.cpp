// Every text in every language fits its box at the layout's size: each panel opened through the
// catalogue in each language, its fixed texts set from their keys, its texts that the code sets
// at their longest (a three-digit level, the wrong-tool line, the load panel's failure), and no
// text left wider or higher than its rectangle after it shrank and wrapped.
#include <gtest/gtest.h>

#include "framework/lang/LanguageCodes.h"
#include "framework/lang/LanguageManager.h"
#include "framework/lang/LanguageText.h"
#include "game/flow/GameStart.h"
#include "game/ui/LevelPanel.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/StartPanel.h"
#include "game/ui/WinPanel.h"
#include "game/ui/WrongToolCue.h"
#include "platform/core/SceneObject.h"
#include "tests/game/ui/screens/ScreenWorld.h"

using namespace platform;

namespace {

// The fixed texts under `root`, shown or not, set from their keys as their enabling would.
void SetFixedTexts(SceneObject& root) {
  for (auto* fixed : root.GetComponentsInChildren<qlFW::LanguageText>(true))
    if (Text* text = fixed->GetSceneObject().GetComponent<Text>())
      qlFW::LanguageManager::Instance().SetText(*text, fixed->Key(), true);
}

// Answers how many texts it measured.
int ExpectEveryTextFits(SceneObject& root, const std::string& language, std::vector<std::string>& faults) {
  int measured = 0;
  for (Text* text : root.GetComponentsInChildren<Text>(true)) {
    const FittedText fitted = text->Fitted();
    const Rect box = text->Rectangle()->GetRect();
    measured += !text->GetText().empty() && box.width > 0;
    if (fitted.overflows)
      faults.push_back(language + ": " + root.Name() + "/" + text->GetSceneObject().Name() + " \"" + text->GetText() +
                       "\" overflows its " + std::to_string(box.width) + " x " + std::to_string(box.height) +
                       " box at size " + std::to_string(fitted.size));
  }
  return measured;
}

TEST(TextsFit, EveryTextInEveryLanguageFitsItsBox) {
  std::vector<std::string> faults;
  int measured = 0;
  for (const qlFW::GameLanguage& game : qlFW::GameLanguages()) {
    DeviceInfo device;
    device.language = game.language;
    screentest::ScreenWorld world(&device);
    screentest::RecordingPhases phases;
    ASSERT_TRUE(world.StepUntilAnswered([] { return qlFW::LanguageManager::Instance().CurrentFont() != nullptr; }));
    LevelModel::Instance().LevelIndex = 188;
    LevelModel::Instance().Score = 188;
    const std::string language(game.code);

    auto* start = world.Open<StartPanel>(EUIName::Start);
    ASSERT_TRUE(start);
    SetFixedTexts(start->GetSceneObject());
    measured += ExpectEveryTextFits(start->GetSceneObject(), language, faults);
    UIMaker::Instance().ClosePanel(EUIName::Start, false);

    auto* level = world.Open<LevelPanel>(EUIName::Level);
    ASSERT_TRUE(level);
    SetFixedTexts(level->GetSceneObject());
    Text* wrong =
        level->GetSceneObject().GetTransform().Find("LevelWeaponView/Wrong")->GetSceneObject().GetComponent<Text>();
    qlFW::LanguageManager::Instance().SetText(*wrong, WrongToolCue::kTextKey, true);
    measured += ExpectEveryTextFits(level->GetSceneObject(), language, faults);
    UIMaker::Instance().ClosePanel(EUIName::Level, false);

    for (EUIName settlement : {EUIName::Win, EUIName::Lose}) {
      auto* panel = world.Open<qlFW::PanelBase>(settlement);
      ASSERT_TRUE(panel);
      world.StepSeconds(1.5f);
      SetFixedTexts(panel->GetSceneObject());
      measured += ExpectEveryTextFits(panel->GetSceneObject(), language, faults);
      UIMaker::Instance().ClosePanel(settlement, false);
    }

    auto* load = world.Open<LoadPanel>(EUIName::Load);
    ASSERT_TRUE(load);
    SetFixedTexts(load->GetSceneObject());
    measured += ExpectEveryTextFits(load->GetSceneObject(), language, faults);
    load->ShowError(GameStart::TablesFailedMessage({"Config/LevelConfig.bytes", "Config/DoorConfig.bytes"}));
    measured += ExpectEveryTextFits(load->GetSceneObject(), language, faults);

    for (const char* ad : {"UI/Ads/AdCard", "UI/Ads/AdBanner"}) {
      SceneObject* panel = ResourceStore::Current().Load<Template>(ad)->Instantiate(
          qlFW::UIManager::Instance().LayerContainer(qlFW::EUILayer::Top));
      world.Step();
      SetFixedTexts(*panel);
      measured += ExpectEveryTextFits(*panel, language, faults);
    }
  }
  EXPECT_GT(measured, 11 * 20);
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
