// The start-up chain, in its fixed order.
#include "game/flow/GameStart.h"

#include "framework/audio/SoundVibrationManager.h"
#include "framework/lang/LanguageManager.h"
#include "framework/qlFWStart.h"
#include "framework/res/ResManager.h"
#include "game/config/ConfigLoader.h"
#include "game/config/GameConfig.h"
#include "game/config/LanguageConfig.h"
#include "game/flow/StartupStatus.h"
#include "game/model/SoundNames.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/UIMaker.h"
#include "platform/assets/ResourceStore.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/ui/SpriteAtlas.h"

void GameStart::PrefetchFirstScreens() {
  platform::ResourceStore::Current().Prefetch<platform::SpriteAtlas>(UIMaker::kCommonAtlas);
  // Kept by the store until the sounds ask for it: the scene's managers do not exist yet.
  platform::AudioSystem::Prepare(qlFW::Res::ResManager::Instance().LoadAsset<platform::AudioClip>(
      qlFW::SoundVibrationManager::ClipPath(SoundNames::MenuMusic), qlFW::Res::EResType::Audio));
}

std::string GameStart::TablesFailedMessage(const std::vector<std::string>& files) {
  const qlFW::LanguageManager& texts = qlFW::LanguageManager::Instance();
  std::string message = texts.GetText("load.cannot_start") + "\n" + texts.GetText("load.tables_damaged");
  for (const std::string& file : files) message += "\n" + file;
  return message + "\n" + texts.GetText("load.reinstall");
}

std::string GameStart::SceneFailedMessage(const std::string& scene) {
  return "The game cannot start.\nThe scene file Scenes/" + scene +
         ".json is missing or damaged.\nReinstall the game to repair its data.";
}

void GameStart::OnCreate() {
  platform::Device::SetTargetFrameRate(kTargetFrameRate);
  platform::Device::SetSleepTimeout(kNeverSleep);
  GetSceneObject().AddComponent<qlFWStart>()->Init(platform::Action<>(this, &GameStart::OnFrameworkStarted));
}

void GameStart::OnFrameworkStarted() {
  // Images that hold words live beside their panel's template, found through the catalogue.
  UIMaker::ServeLanguageImages();
  // The loops take a good part of a start to decode: they go first, each on a worker, and the
  // start panel's music waits only for what is left of its own.
  qlFW::SoundVibrationManager::Instance().Preload(SoundNames::kMusic);
  qlFW::SoundVibrationManager::Instance().Preload(SoundNames::kEffects);
  platform::RoutineScheduler::Current().Start(
      *this, ConfigLoader::LoadAllConfig(platform::Action<>(this, &GameStart::OnConfigLoaded)), "LoadAllConfig");
}

void GameStart::OnConfigLoaded() {
  std::vector<std::string> failedFiles;
  // The texts first, so that whatever else failed is told in the player's language.
  const bool texts = LanguageConfig::InitFromTable(&failedFiles);
  // Without every table there is no level to build: the load panel stays with the reason, and
  // nothing reads or writes the saved progress.
  if (!GameConfig::InitFromTables(&failedFiles) || !texts) {
    const std::string message = TablesFailedMessage(failedFiles);
    StartupStatus::Fail(message);
    ShowLoadPanel(message);
    return;
  }
  platform::RoutineScheduler::Current().Start(*this, LoadGameScene(), "LoadGameScene");
  ShowLoadPanel({});
}

void GameStart::ShowLoadPanel(const std::string& failure) {
  qlFW::UIManager::PanelOpened opened;
  // With no failure the callback stays empty and the panel opens plain. The text is captured by
  // copy because the callback may run after this call has returned.
  if (!failure.empty())
    opened = qlFW::UIManager::PanelOpened([failure](qlFW::PanelBase* panel) {
      if (auto* load = dynamic_cast<LoadPanel*>(panel)) load->ShowError(failure);
    });
  UIMaker::Instance().ShowPanel<LoadPanel>(EUIName::Load, {}, std::move(opened));
}

platform::Routine GameStart::LoadGameScene() {
  co_await platform::NextFrame{};
  asyncOperation = platform::Engine::Current().Scenes().LoadSceneAsync(kMainScene);
  asyncOperation->SetAllowSceneActivation(false);
  while (true) {
    // Completion is tested before progress, so a load that failed early ends the loop here instead
    // of waiting for a progress it may not reach.
    if (asyncOperation->IsDone()) {
      if (asyncOperation->Failed()) StartupStatus::Fail(SceneFailedMessage(kMainScene));
      co_return;
    }
    // The scene was held back above and is released here: at 0.89 the loop waits another frame, at
    // 0.9 it lets the scene in and ends.
    if (asyncOperation->Progress() >= kActivationProgress) {
      asyncOperation->SetAllowSceneActivation(true);
      co_return;
    }
    co_await platform::NextFrame{};
  }
}
