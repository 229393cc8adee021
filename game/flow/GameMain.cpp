// The phases, each in its fixed order of model, events and panels.
#include "game/flow/GameMain.h"

#include "game/camera/CameraAdjust.h"
#include "game/model/EventDispatch.h"
#include "game/model/GameDataRecorder.h"
#include "game/model/LevelModel.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/UIMaker.h"
#include "platform/render/Camera.h"

void GameMain::OnCreate() {
  instance = this;
  IGamePhases::Register(this);
}

void GameMain::OnDestroy() { IGamePhases::Withdraw(this); }

void GameMain::OnFirstFrame() {
  CameraAdjust::AdjustCamera(platform::Camera::Main());
  GameDataRecorder::Instance().GameStart();
  qlFW::PanelBase* panel = nullptr;
  if (UIMaker::Instance().TryGetExistPanel(EUIName::Load, panel))
    if (auto* load = dynamic_cast<LoadPanel*>(panel)) load->SetFullAndClose();
  ShowStartAndNewGame();
}

void GameMain::ShowStartAndNewGame() {
  EventDispatch::LevelNewGame();
}

void GameMain::Play() {
  EventDispatch::LevelGamePlay();
  LevelModel::Instance().LevelStart();
}

void GameMain::Win() {
  UIMaker::Instance().ClosePanel(EUIName::Level, true);
}

void GameMain::Lose() {
  UIMaker::Instance().ClosePanel(EUIName::Level, true);
}

void GameMain::Continue() {
  LevelModel::Instance().LevelFinish();
  LevelModel::Instance().LevelDataInit();
  ShowStartAndNewGame();
}

void GameMain::Restart() {
  LevelModel::Instance().LevelFailed();
  LevelModel::Instance().LevelDataInit();
  ShowStartAndNewGame();
}

void GameMain::Abandon() {
  UIMaker::Instance().ClosePanel(EUIName::Level, true);
  Restart();
}
