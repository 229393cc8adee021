// A world with the UI root of the game's scenes ("UIRoot" with its camera, canvas, four layers
// and cache) and the UI manager on it, as the framework start-up leaves them, and the tests' own
// panels under "UI/Test/".
#pragma once
#include <string>
#include <vector>

#include "framework/ui/PanelBase.h"
#include "framework/ui/UIManager.h"
#include "platform/assets/ResourceStore.h"
#include "platform/assets/Template.h"
#include "tests/support/TestData.h"
#include "tests/support/World.h"

namespace uitest {

// Every life-cycle step of the probe views, in order, as "<uiName or class>:<step>".
inline std::vector<std::string>& Steps() {
  static std::vector<std::string> steps;
  return steps;
}

inline size_t CountOf(const std::string& step) {
  size_t n = 0;
  for (auto& s : Steps()) n += s == step;
  return n;
}

class ProbePanel : public qlFW::PanelBase {
 public:
  int initCount = 0;
  void OnData(const qlFW::PanelArgs&) override { Record("OnData"); }

 protected:
  void Init() override {
    ++initCount;
    Record("Init");
  }
  void AddMultiLanguage() override { Record("AddMultiLanguage"); }
  void RegisterEvent() override { Record("RegisterEvent"); }
  void UnregisterEvent() override { Record("UnregisterEvent"); }
  void ViewRefresh() override { Record("ViewRefresh"); }
  void OnClose() override { Record("OnClose"); }

 private:
  void Record(const std::string& step) { Steps().push_back(step); }
};

class OtherProbePanel : public ProbePanel {};

class UiRootWorld : public testsupport::World {
 public:
  UiRootWorld() : World(testsupport::WithTestData()) {
    Steps().clear();
    root = platform::ResourceStore::Current().Load<platform::Template>("UI/UIRoot")->Instantiate();
    manager = root->AddComponent<qlFW::UIManager>();
  }

  // Steps until the path is open: its template is read on a worker and arrives on a later frame,
  // however many frames a busy machine runs before the worker answers.
  bool WaitOpen(const std::string& path) {
    return StepUntilAnswered([&] { return manager->GetExistPanel(path) != nullptr; });
  }
  // Steps until a path whose template cannot be loaded has left the open panels.
  bool WaitGone(const std::string& path) {
    return StepUntilAnswered([&] { return !manager->IsExistPanel(path); });
  }

  platform::SceneObject* root = nullptr;
  qlFW::UIManager* manager = nullptr;
};

inline const std::string kTestPanel = "UI/Test/TestPanel";
inline const std::string kOtherPanel = "UI/Test/OtherPanel";

}  // namespace uitest
