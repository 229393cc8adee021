// The framework start-up.
#include "framework/qlFWStart.h"

#include "framework/audio/SoundVibrationManager.h"
#include "framework/core/qlFWBase.h"
#include "framework/lang/LanguageManager.h"
#include "framework/res/TemplateLoader.h"
#include "framework/sdk/AdConfigStartup.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void qlFWStart::Init(platform::Action<> onInitialized) {
  initializedCallBack = std::move(onInitialized);
  if (platform::SceneObject* uiRoot = platform::Engine::Current().Scenes().Find(qlFW::UIManager::kRootName))
    uiRoot->AddComponent<qlFW::UIManager>();
  else
    // The rest of the framework does not need the UI; start it so the game can report the fault.
    platform::Log::Error(std::string("qlFWStart: no scene object \"") + qlFW::UIManager::kRootName +
                         "\" for the UI manager");
  qlFW::qlFWBase::Instance().Init();
  AfterDownLoadInit();
}

void qlFWStart::AfterDownLoadInit() {
  qlFW::LanguageManager::Instance().Init(kChineseFontPath, kOtherFontPath);
  qlFW::Res::TemplateLoader::Instance().Init();
  qlFW::SoundVibrationManager::Instance().Init();
  qlFW::SDK::AdConfigStartup::Start();  // in the background; nothing without a configuration server
  if (initializedCallBack) {
    // Emptied first: a continuation that starts the framework again gets its own call.
    platform::Action<> callback = std::move(initializedCallBack);
    initializedCallBack = {};
    callback();
  }
}
