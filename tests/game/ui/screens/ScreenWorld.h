// The world the panel and operation suites start from, as the game's start-up leaves it: every
// component that templates name registered, the UI root with the framework started on it (UI
// manager, sound and vibration), the shipped tables read (the texts handed to the localisation),
// a fresh level model, a main camera and the player's marker "Player/Sign". Panels open through
// the catalogue and the real frame loop.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/FrameworkComponents.h"
#include "framework/core/EventManager.h"
#include "framework/core/EventSubscriptions.h"
#include "framework/qlFWStart.h"
#include "framework/ui/UIManager.h"
#include "game/GameComponents.h"
#include "game/autoplay/DoorSight.h"
#include "game/config/ConfigLoader.h"
#include "game/config/DoorConfigDataMgr.h"
#include "game/config/GameConfig.h"
#include "game/config/LanguageConfig.h"
#include "game/config/WeaponConfigDataMgr.h"
#include "game/model/EventDefine.h"
#include "game/model/EventDispatch.h"
#include "game/model/IGamePhases.h"
#include "game/model/LevelModel.h"
#include "game/track/DoorBase.h"
#include "game/ui/UIMaker.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "platform/device/Device.h"
#include "platform/haptics/Haptics.h"
#include "platform/render/Camera.h"
#include "platform/routine/RoutineHost.h"
#include "tests/support/UiPointer.h"
#include "tests/support/World.h"

namespace screentest {

inline void RegisterComponents() {
  qlFW::RegisterFrameworkComponents();
  RegisterGameComponents();
}

// The layer folder a catalogue entry's panel sits in, as a path under the UI root.
inline std::string PanelPath(EUIName name) {
  static const std::map<qlFW::EUILayer, std::string> layers = {{qlFW::EUILayer::Bottom, "Bottom"},
                                                               {qlFW::EUILayer::Normal, "Normal"},
                                                               {qlFW::EUILayer::Up, "Up"},
                                                               {qlFW::EUILayer::Top, "Top"}};
  const qlFW::UIInfo& info = UIMaker::Instance().GetInfo(name);
  std::string path = info.uiResPath;
  return "UIRoot/Canvas/" + layers.at(info.uiLayer) + "/" + path.substr(path.rfind('/') + 1);
}

// Counts the raises of the named events the operations and panels send.
class EventLog {
 public:
  EventLog() {
    for (const char* name : {EventDefine::LevelOperationUnlockEvent, EventDefine::LevelOperationPasswordEvent}) {
      std::string n = name;
      subscriptions.On(name, platform::Action<>([this, n] { names.push_back(n); }));
    }
    subscriptions.On<SpeedPayload>(EventDefine::LevelOperationSpeedChangeEvent,
                                   platform::Action<SpeedPayload>([this](int v) { speeds.push_back(v); }));
    subscriptions.On<AligningPayload>(EventDefine::LevelOperationAligningChangeEvent,
                                      platform::Action<AligningPayload>([this](bool v) { aligned.push_back(v); }));
    subscriptions.On<WeaponChangePayload>(
        EventDefine::LevelWeaponChangeEvent,
        platform::Action<WeaponChangePayload>([this](const WeaponChangePayload& w) { weapons.push_back(w); }));
  }
  size_t Count(const std::string& name) const {
    size_t n = 0;
    for (auto& s : names) n += s == name;
    return n;
  }

  std::vector<std::string> names;
  std::vector<int> speeds;
  std::vector<bool> aligned;
  std::vector<WeaponChangePayload> weapons;

 private:
  // Untyped handlers outlive the typed tables the world clears, so they leave with the log.
  qlFW::EventSubscriptions subscriptions;
};

// The phases the panels call, standing in for the flow controller; records what was asked.
class RecordingPhases : public IGamePhases {
 public:
  RecordingPhases() { Register(this); }
  ~RecordingPhases() override { Withdraw(this); }
  void Play() override { calls.push_back("Play"); }
  void Win() override { calls.push_back("Win"); }
  void Lose() override { calls.push_back("Lose"); }
  void Continue() override { calls.push_back("Continue"); }
  void Restart() override { calls.push_back("Restart"); }
  void Abandon() override { calls.push_back("Abandon"); }
  void Pause() override { calls.push_back("Pause"); }
  void Resume() override { calls.push_back("Resume"); }
  void Leave() override { calls.push_back("Leave"); }
  std::vector<std::string> calls;
};

// The game's start-up as far as the panels need it, on the running engine: components, the UI
// root with the framework started on it, and the table files being read (on workers: step frames
// until the flag is set, then finish).
inline std::shared_ptr<bool> BeginScreens() {
  RegisterComponents();
  qlFW::EventManager::Instance().Clear();
  platform::ResourceStore::Current().Load<platform::Template>("UI/UIRoot")->Instantiate();
  auto* start = platform::SceneObject::Create("GameStart");
  start->AddComponent<qlFWStart>()->Init({});
  auto done = std::make_shared<bool>(false);
  start->AddComponent<platform::RoutineHost>()->StartRoutine(ConfigLoader::LoadAllConfig([done] { *done = true; }));
  return done;
}

// The typed tables, a fresh level model, a main camera and the player's marker "Player/Sign".
inline void FinishScreens() {
  LanguageConfig::InitFromTable();
  UIMaker::ServeLanguageImages();
  GameConfig::InitFromTables();
  LevelModel::Instance().Dispose();
  auto* camera = platform::SceneObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<platform::Camera>()->backgroundColor = platform::Color::FromBytes(140, 200, 240);
  platform::SceneObject* player = platform::SceneObject::Create("Player");
  platform::SceneObject::Create("Sign", &player->GetTransform())->GetTransform().SetLocalPosition({0, 2, 10});
}

// A door of that kind standing on the player's road ahead of the runner, in the camera's view,
// in place of the one there before: what a player sees of the door it runs to.
inline DoorBase* ShowDoorAhead(EDoorType type) {
  auto& scenes = platform::Engine::Current().Scenes();
  platform::SceneObject* doors = scenes.Find(DoorSight::kDoorsPath);
  if (!doors) {
    platform::SceneObject* track = scenes.Find("Track");
    if (!track) track = platform::SceneObject::Create("Track");
    doors = platform::SceneObject::Create("PlayerDoors", &track->GetTransform());
  }
  for (size_t i = 0; i < doors->GetTransform().ChildCount(); ++i)
    doors->GetTransform().GetChild(i)->GetSceneObject().Destroy();
  platform::SceneObject* door = platform::SceneObject::Create("Door", &doors->GetTransform());
  door->GetTransform().SetPosition({0, 0, 10});
  auto* base = door->AddComponent<DoorBase>();
  base->doorType = type;
  return base;
}

// Puts the model's current door at one of that type, and that door ahead on the road (what the
// track does as the role runs).
inline void AtDoorOfType(EDoorType type) {
  LevelModel::Instance().CurrDoorCfg = GameConfig::Get<DoorConfigDataMgr>()->GetConfig(type);
  ShowDoorAhead(type);
}

class ScreenWorld : public testsupport::World {
 public:
  // `device`: the phone to start on (screen size, safe area); the desktop default otherwise.
  explicit ScreenWorld(const platform::DeviceInfo* device = nullptr) : finger(*this) {
    if (device) platform::Device::Set(*device);
    auto tablesRead = BeginScreens();
    EXPECT_TRUE(StepUntilAnswered([&] { return *tablesRead; }));
    FinishScreens();
  }

  // Puts the model at door `index` of the current level (what the track does as the role runs).
  void AtDoor(int index) {
    LevelModel& model = LevelModel::Instance();
    model.DoorIndex = index;
    auto doors = GameConfig::Get<DoorConfigDataMgr>();
    const auto& level = model.CurLevelConfig();
    model.CurrDoorCfg =
        level && index < level->Count() ? doors->GetConfig(static_cast<EDoorType>(level->Doors[index])) : nullptr;
  }
  void AtDoorOfType(EDoorType type) { screentest::AtDoorOfType(type); }

  // `opened` runs right after the panel's OnData, as the game flow's open callbacks do.
  template <class T>
  T* Open(EUIName name, qlFW::UIManager::PanelOpened opened = {}) {
    UIMaker::Instance().ShowPanel<T>(name, {}, std::move(opened));
    // The template is read on a worker: frames get real time to let the answer in.
    bool arrived = StepUntilAnswered([&] {
      return qlFW::UIManager::Instance().GetExistPanel(UIMaker::Instance().GetInfo(name).uiResPath) != nullptr;
    });
    if (!arrived) {
      std::string log;
      for (const auto& entry : Log().Entries()) log += entry.text + "\n";
      ADD_FAILURE() << "the panel did not open:\n" << log;
      return nullptr;
    }
    Step();  // the panel's first frame
    return dynamic_cast<T*>(qlFW::UIManager::Instance().GetExistPanel(UIMaker::Instance().GetInfo(name).uiResPath));
  }

  platform::HapticsRecorder& Haptics() { return platform::Haptics::Current().Recorder(); }

  testsupport::UiPointer finger;
};

}  // namespace screentest
