// The phases, each in its fixed order of model, events and panels.
#include "game/flow/GameMain.h"

#include "framework/sdk/AdSDKManager.h"
#include "game/camera/CameraAdjust.h"
#include "game/flow/AdsInPlay.h"
#include "game/flow/FlowSounds.h"
#include "game/model/EventDispatch.h"
#include "game/model/GameDataRecorder.h"
#include "game/model/LevelAward.h"
#include "game/model/LevelModel.h"
#include "game/model/SoundNames.h"
#include "game/ui/LevelPanel.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/PausePanel.h"
#include "game/ui/StartPanel.h"
#include "game/ui/UIMaker.h"
#include "game/ui/WinPanel.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

using platform::Action;
using qlFW::SDK::AdSDKManager;
using qlFW::SDK::EAdReqType;

// Moves the game between its phases by calling the level model, raising events and switching
// panels. OnCreate makes the object reachable, then the first frame opens the start panel. Play
// leads to Win, Lose or Abandon, and Continue or Restart lead back through ShowStartAndNewGame. No
// method checks the current phase, so callers must keep this order.
void GameMain::OnCreate() {
  instance = this;
  IGamePhases::Register(this);
}

void GameMain::OnDestroy() { IGamePhases::Withdraw(this); }

void GameMain::OnFirstFrame() {
  CameraAdjust::AdjustCamera(platform::Camera::Main());
  GameDataRecorder::Instance().GameStart();
  AdsInPlay::Start();
  qlFW::PanelBase* panel = nullptr;
  if (UIMaker::Instance().TryGetExistPanel(EUIName::Load, panel))
    if (auto* load = dynamic_cast<LoadPanel*>(panel)) load->SetFullAndClose();
  ShowStartAndNewGame();
}

void GameMain::ShowStartAndNewGame() {
  UIMaker::Instance().ShowPanel<StartPanel>(EUIName::Start);
  FlowSounds::Menu();
  EventDispatch::LevelNewGame();
}

void GameMain::Play() {
  EventDispatch::LevelGamePlay();
  FlowSounds::Race();
  LevelModel::Instance().LevelStart();
  UIMaker::Instance().ShowPanel<LevelPanel>(EUIName::Level);
  AdSDKManager::Instance().ShowBanner();
}

// The banner is up only while a level runs.
void GameMain::CloseLevelPanel() {
  UIMaker::Instance().ClosePanel(EUIName::Level, true);
  AdSDKManager::Instance().HideBanner();
}

// The pass is booked as soon as the win is decided: a game closed on the win panel keeps it.
// The award is scored before the win panel opens, for the panel to show it, and booked once the
// panel is open, so the panel's count-up starts from the diamonds without it.
void GameMain::Win() {
  LevelModel& model = LevelModel::Instance();
  model.LevelPassed();
  CloseLevelPanel();
  model.SetScore(LevelAward::Score(SimpleConfig::Current(), model.LevelIndex, model.TopResultDoors), 1);
  UIMaker::Instance().ShowPanel<WinPanel>(
      EUIName::Win, {}, qlFW::UIManager::PanelOpened([](qlFW::PanelBase*) { LevelModel::Instance().SaveScore(); }));
  FlowSounds::Sting(SoundNames::WinSting, *this);
}

void GameMain::Lose() {
  CloseLevelPanel();
  UIMaker::Instance().ShowPanel<LosePanel>(EUIName::Lose);
  FlowSounds::Sting(SoundNames::LoseSting, *this);
}

void GameMain::Continue() {
  LevelModel::Instance().LevelFinish();
  LevelModel::Instance().LevelDataInit();
  // An interstitial when the pacing says so; the next level comes once it has closed.
  AdSDKManager::Instance().TryShowInterstitial(Action<>(this, &GameMain::ShowStartAndNewGame), EAdReqType::I_Receive);
}

void GameMain::Restart() {
  LevelModel::Instance().LevelFailed();
  LevelModel::Instance().LevelDataInit();
  ShowStartAndNewGame();
}

void GameMain::Abandon() {
  CloseLevelPanel();
  Restart();
}

// Only a running level pauses; the clock keeps the scale it stood at (a slow motion goes on
// where it stopped).
void GameMain::Pause() {
  if (paused || !UIMaker::Instance().IsExistPanel(EUIName::Level)) return;
  paused = true;
  timeScaleBeforePause = platform::Time::TimeScale();
  platform::Time::SetTimeScale(0);
  UIMaker::Instance().ShowPanel<PausePanel>(EUIName::Pause);
}

void GameMain::Resume() {
  if (!paused) return;
  paused = false;
  platform::Time::SetTimeScale(timeScaleBeforePause);
}

// The level is dropped as it stands: no pass, no fail, no award; the next level starts at the
// normal speed.
void GameMain::Leave() {
  paused = false;
  platform::Time::SetTimeScale(1);
  CloseLevelPanel();
  LevelModel::Instance().LevelDataInit();
  ShowStartAndNewGame();
}
