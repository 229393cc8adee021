// The load panel's fills.
#include "game/ui/LoadPanel.h"

#include "framework/lang/LanguageManager.h"
#include "game/model/IGamePhases.h"
#include "game/ui/UIMaker.h"
#include "platform/core/Log.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/TweenShortcuts.h"

namespace {
const std::string kNoMessage;
}

void LoadPanel::Init() {
  slider = Find<platform::Slider>("Slider");
  if (platform::Transform* line = FindTransform("Text")) text = line->GetSceneObject().GetComponent<platform::Text>();
  // The game's name in the player's language: its pictures are the start panel's.
  platform::Image& title = *Find<platform::Image>("Title");
  const std::string& startPanel = UIMaker::Instance().GetInfo(EUIName::Start).uiResPath;
  qlFW::LanguageManager::Instance().SetImage(startPanel, title, "image.logo", true);
}

// The level scene can be up before this panel has finished opening (its template loads in the
// background too); the flow controller then found no load panel to close, so the panel closes
// itself rather than cover the game for good.
void LoadPanel::OnData(const qlFW::PanelArgs&) {
  ShowProgress();
  if (IGamePhases::Instance()) SetFullAndClose();
}

void LoadPanel::ShowProgress() {
  slider->SetValue(0);
  sliderTween = FillTo(kFirstFill, kFirstFillSeconds).SetEase(platform::Ease::InSine);
}

platform::Tween LoadPanel::FillTo(float end, float seconds) { return platform::TweenValue(*slider, end, seconds); }

void LoadPanel::SetFullAndClose() {
  if (closing) return;
  closing = true;
  if (sliderTween.IsPlaying()) sliderTween.Kill();
  platform::RoutineScheduler::Current().Start(*this, FullAndClose(), "FullAndClose");
}

platform::Routine LoadPanel::FullAndClose() {
  FillTo(1, kFullSeconds).SetEase(platform::Ease::Linear);
  co_await platform::WaitForSeconds{kFullSeconds};
  co_await platform::NextFrame{};
  Close();
}

void LoadPanel::ShowError(const std::string& message) {
  if (sliderTween.IsPlaying()) sliderTween.Kill();
  // A bar that will never fill says nothing; the message takes its place.
  slider->GetSceneObject().SetActive(false);
  if (!text) {
    platform::Log::Error("the load panel has no line for the message: " + message);
    return;
  }
  text->SetFontSize(kErrorFontSize);
  if (auto* rect = dynamic_cast<platform::RectTransform*>(&text->GetTransform()))
    rect->SetSizeDelta({kErrorWidth, kErrorHeight});
  text->SetText(message);
}

const std::string& LoadPanel::Message() const { return text ? text->GetText() : kNoMessage; }
