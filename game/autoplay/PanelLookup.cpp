// Panel lookups through the UI manager's open panels.
#include "game/autoplay/PanelLookup.h"

#include "framework/ui/PanelBase.h"
#include "framework/ui/UIManager.h"
#include "game/ui/UIMaker.h"
#include "platform/core/Engine.h"

namespace PanelLookup {
namespace {

// Answers each question from the UI manager as it stands now and keeps nothing between calls.
// Catalogue names become resource paths, the key the manager knows panels by. Find() goes through
// Panel(), so nothing is found inside a closed, loading or inactive panel.
qlFW::UIManager* Manager() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  return engine ? engine->Scenes().FindObjectOfType<qlFW::UIManager>() : nullptr;
}

const std::string& PathOf(EUIName name) { return UIMaker::Instance().GetInfo(name).uiResPath; }

}  // namespace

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
