// Helpers of the flow suites: the shipped tables loaded as the start-up loads them, the game's
// run-long singletons forgotten between tests, and the analytics event log read back.
#pragma once
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/EventManager.h"
#include "framework/sdk/AnalyticsEventLog.h"
#include "framework/sdk/AnalyticsSdkHelper.h"
#include "framework/sdk/LocalAnalyticsSdk.h"
#include "framework/sdk/LocalSocialSdk.h"
#include "framework/sdk/SocialSdkHelper.h"
#include "game/config/DataInitTab.h"
#include "game/config/GameConfig.h"
#include "game/config/tables/TableTexts.h"
#include "game/model/GameDataRecorder.h"
#include "game/model/LevelModel.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace flowtest {

// Where the panels and their buttons stand once open.
inline constexpr const char* kStartPanel = "UIRoot/Canvas/Normal/StartPanel";
inline constexpr const char* kPlayButton = "UIRoot/Canvas/Normal/StartPanel/PlayBtn";
inline constexpr const char* kLevelPanel = "UIRoot/Canvas/Normal/LevelPanel";
inline constexpr const char* kReturnButton = "UIRoot/Canvas/Normal/LevelPanel/Exit/ReturnBtn";
inline constexpr const char* kWinPanel = "UIRoot/Canvas/Up/WinPanel";
inline constexpr const char* kWinContinue = "UIRoot/Canvas/Up/WinPanel/NextBtn";
inline constexpr const char* kLosePanel = "UIRoot/Canvas/Up/LosePanel";
inline constexpr const char* kLoseContinue = "UIRoot/Canvas/Up/LosePanel/NextBtn";

inline bool IsOpen(const char* path) { return platform::Engine::Current().Scenes().Find(path) != nullptr; }

// The button at `path` is there and takes presses.
inline bool ButtonReady(const char* path) {
  platform::SceneObject* object = platform::Engine::Current().Scenes().Find(path);
  platform::Button* button = object ? object->GetComponent<platform::Button>() : nullptr;
  return button && button->IsActiveAndEnabled() && button->Interactable();
}

// A handler of one untyped event while it lives, so a test that ends early leaves none behind.
class ScopedHandler {
 public:
  ScopedHandler(const char* eventName, std::function<void()> handler) : name(eventName), action(std::move(handler)) {
    qlFW::EventManager::Instance().RegisterEvent(name, action);
  }
  ~ScopedHandler() { qlFW::EventManager::Instance().RemoveEvent(name, action); }
  ScopedHandler(const ScopedHandler&) = delete;
  ScopedHandler& operator=(const ScopedHandler&) = delete;

 private:
  const char* name;
  platform::Action<> action;
};

// Counts the raises of one untyped event while it lives.
class EventCounter {
 public:
  explicit EventCounter(const char* eventName) : handler(eventName, [this] { ++count; }) {}
  int Count() const { return count; }

 private:
  int count = 0;
  ScopedHandler handler;
};

inline std::vector<std::uint8_t> ReadRepoBytes(const std::string& relative) {
  std::ifstream in(std::string(DR_SOURCE_DIR) + "/" + relative, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// data/Config through the registered readers, then into GameConfig as the start-up does.
inline bool LoadShippedTables() {
  for (const auto& [name, reader] : DataInitTab::dataInitFuncTab)
    reader(ReadRepoBytes("data/" + TableTexts::TableFilePath(name)));
  return GameConfig::InitFromTables();
}

// What a fresh start of the game would find: no model, recorder or services from an earlier run.
inline void ForgetRunState() {
  qlFW::SDK::SocialSdkHelper::Instance().Dispose();
  qlFW::SDK::AnalyticsSdkHelper::Instance().Dispose();
  qlFW::SDK::LocalSocialSdk::Instance().Dispose();
  qlFW::SDK::LocalAnalyticsSdk::Instance().Dispose();
  qlFW::SDK::AnalyticsEventLog::Instance().Dispose();
  GameDataRecorder::Instance().Dispose();
}

// The services started as the runner starts them, with a fresh model.
inline void StartServices() {
  qlFW::SDK::SocialSdkHelper::Instance().Init();
  qlFW::SDK::AnalyticsSdkHelper::Instance().Init();
}

struct LoggedEvent {
  std::string service, kind, name;
  nlohmann::ordered_json parameters;
  std::string version, install;
};

inline std::vector<LoggedEvent> ReadEventLog(const std::string& path = qlFW::SDK::AnalyticsEventLog::FilePath()) {
  std::vector<LoggedEvent> events;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(line);
    events.push_back(
        {j["service"], j["kind"], j["name"], j["parameters"], j.value("version", ""), j.value("install", "")});
  }
  return events;
}

// The names of the logged events of one kind, in order.
inline std::vector<std::string> Names(const std::vector<LoggedEvent>& events, const std::string& kind) {
  std::vector<std::string> names;
  for (const LoggedEvent& e : events)
    if (e.kind == kind) names.push_back(e.name);
  return names;
}

}  // namespace flowtest
