// Panel lookups through the UI manager's open panels.
#include "game/autoplay/PanelLookup.h"

#include "framework/ui/PanelBase.h"
#include "framework/ui/UIManager.h"
#include "game/ui/UIMaker.h"
#include "platform/core/Engine.h"

namespace PanelLookup {
namespace {

const std::string& PathOf(EUIName name) { return UIMaker::Instance().GetInfo(name).uiResPath; }

}  // namespace

// The bot asks many times a frame, and finding the manager walks every object of every scene: it
// is found once per engine and held by a weak handle, which reads empty once it is destroyed.
qlFW::UIManager* Manager() {
  static platform::Engine* lookedIn = nullptr;
  static platform::Ref<qlFW::UIManager> found;
  platform::Engine* engine = platform::Engine::TryCurrent();
  if (!engine) return nullptr;
  qlFW::UIManager* manager = found.Get();
  if (engine != lookedIn || !manager || !manager->IsActiveAndEnabled()) {
    manager = engine->Scenes().FindObjectOfType<qlFW::UIManager>();
    found = manager;
    lookedIn = engine;
  }
  return manager;
}

platform::SceneObject* Panel(EUIName name) {
  qlFW::UIManager* manager = Manager();
  if (!manager) return nullptr;
  qlFW::PanelBase* panel = manager->GetExistPanel(PathOf(name));
  if (!panel || panel->IsClosed() || !panel->GetSceneObject().ActiveInHierarchy()) return nullptr;
  return &panel->GetSceneObject();
}

bool Loading(EUIName name) {
  qlFW::UIManager* manager = Manager();
  // Listed by the manager but still null means the template has not arrived; not listed at all
  // means nobody asked for the panel.
  return manager && manager->IsExistPanel(PathOf(name)) && !manager->GetExistPanel(PathOf(name));
}

platform::SceneObject* Find(EUIName name, const std::string& path) {
  platform::SceneObject* panel = Panel(name);
  if (!panel) return nullptr;
  platform::Transform* found = panel->GetTransform().Find(path);
  if (!found || !found->GetSceneObject().ActiveInHierarchy()) return nullptr;
  return &found->GetSceneObject();
}

}  // namespace PanelLookup
