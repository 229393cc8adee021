// The UI root, the panel life cycle (show, restore, close, park) and the canvas size.
#include "framework/ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/LoadFailures.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"

namespace qlFW {

using namespace platform;

// ---- start-up ---------------------------------------------------------------------------------

void UIManager::OnCreate() {
  InitUiRoot();
  // Must follow InitUiRoot, which stores the scaler read here; with no scaler the size is worked
  // out at scale 1.
  canvasSize = GetCanvasSize();
}

void UIManager::OnFirstFrame() {
  if (Canvas* canvas = rootCanvas.Get()) rootCanvsPixelSize = canvas->PixelRect().Size();
}

void UIManager::InitUiRoot() {
  Engine::Current().Scenes().MakePersistent(&GetSceneObject());
  Transform& root = GetTransform();
  if (Transform* camera = root.Find("UICamera")) uiCamera = camera->GetSceneObject().GetComponent<Camera>();
  if (Transform* canvas = root.Find("Canvas")) {
    rootCanvas = canvas->GetSceneObject().GetComponent<Canvas>();
    rootCanvasScaler = canvas->GetSceneObject().GetComponent<CanvasScaler>();
  }
  if (!rootCanvas) Log::Error("UIManager: the UI root has no child \"Canvas\" with a canvas");
  const std::pair<EUILayer, const char*> layers[] = {{EUILayer::Bottom, "Canvas/Bottom"},
                                                     {EUILayer::Normal, "Canvas/Normal"},
                                                     {EUILayer::Up, "Canvas/Up"},
                                                     {EUILayer::Top, "Canvas/Top"}};
  // A child that is absent or has no RectTransform leaves an empty reference without a log line;
  // ContainerFor then puts that layer's panels on the root canvas.
  for (auto [layer, path] : layers) uiLayerDict[layer] = dynamic_cast<RectTransform*>(root.Find(path));
  uiCacheLayer = root.Find("UICache");
}

RectTransform* UIManager::LayerContainer(EUILayer layer) const {
  auto it = uiLayerDict.find(layer);
  return it == uiLayerDict.end() ? nullptr : it->second.Get();
}

// Overlay has no container of its own: such panels go on the root canvas, above every layer.
Transform* UIManager::ContainerFor(EUILayer layer) const {
  if (RectTransform* container = LayerContainer(layer)) return container;
  return rootCanvas ? &rootCanvas->GetTransform() : nullptr;
}

Vector2 UIManager::ComputeCanvasSize(Vector2 screen, const CanvasScaler* scaler) {
  float scale = scaler ? scaler->ScaleFactorFor(screen) : 1.0f;
  auto even = [scale](float pixels) {
    // At scale 1.5, 1127 pixels give 751.33 units, rounded to 751 and then lowered to 750; at
    // scale 2, 1003 pixels give 501.5, which goes to the even 502 and stays there.
    float units = std::nearbyint(pixels / scale);  // the default rounding mode sends halves to even
    return std::floor(units / 2) * 2;
  };
  return {even(screen.x), even(screen.y)};
}

Vector2 UIManager::GetCanvasSize() const {
  Vector2 screen{static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())};
  return ComputeCanvasSize(screen, rootCanvasScaler.Get());
}

// ---- lookups ----------------------------------------------------------------------------------

std::vector<UIManager::OpenEntry>::iterator UIManager::FindOpen(const std::string& path) {
  return std::find_if(panelDict.begin(), panelDict.end(), [&](const OpenEntry& e) { return e.path == path; });
}

std::vector<UIManager::OpenEntry>::const_iterator UIManager::FindOpen(const std::string& path) const {
  return std::find_if(panelDict.begin(), panelDict.end(), [&](const OpenEntry& e) { return e.path == path; });
}

bool UIManager::IsExistPanel(const std::string& uiPath) const { return FindOpen(uiPath) != panelDict.end(); }

PanelBase* UIManager::GetExistPanel(const std::string& uiPath) const {
  auto it = FindOpen(uiPath);
  return it == panelDict.end() ? nullptr : it->panel.Get();
}

bool UIManager::IsCached(const std::string& uiPath) const {
  return std::any_of(panelCacheDict.begin(), panelCacheDict.end(), [&](auto& e) { return e.first == uiPath; });
}

// ---- showing ----------------------------------------------------------------------------------

bool UIManager::RestoreFromCache(const Request& request) {
  auto cached =
      std::find_if(panelCacheDict.begin(), panelCacheDict.end(), [&](auto& e) { return e.first == request.uiPath; });
  if (cached == panelCacheDict.end()) return false;
  PanelBase* panel = cached->second.Get();
  // A reference can still resolve while its object is being destroyed, so a null check alone would
  // bring back a dying panel.
  if (!panel || panel->GetSceneObject().IsDestroying()) {
    panelCacheDict.erase(cached);  // destroyed elsewhere: counts as absent
    return false;
  }
  // OnData and the open callback may destroy the panel; this reference then turns empty, where the
  // raw pointer would dangle.
  Ref<PanelBase> ref(panel);
  panel->uiLayer = request.uiLayer;
  panel->returnCallBack = request.panelCloseCallBack;
  panel->isClosed = false;  // it opens again: its next close runs the close steps
  panel->SetParentAndReset(ContainerFor(request.uiLayer));
  // The close steps dropped the panel's event registrations, so a reused panel has to register
  // again.
  panel->RegisterEventOnRestore();
  panel->OnData(request.panelArgs);
  if (ref && request.panelOpenCallback) request.panelOpenCallback(panel);
  if (request.uiArrange == EUIArrange::Exclusive) SetPanelsVisible(false, request.uiPath);
  // The callbacks may have changed both maps (a ClearCache, say): look the path up afresh, and
  // do not record a panel they destroyed.
  std::erase_if(panelCacheDict, [&](auto& e) { return e.first == request.uiPath; });
  // Still true for a destroyed panel: the request has been served, and false would make ShowPanel
  // load the template as well.
  if (!ref || ref->GetSceneObject().IsDestroying()) return true;
  // An entry can already be here if a callback showed the same path again; overwriting it keeps
  // one entry per path.
  if (auto open = FindOpen(request.uiPath); open != panelDict.end())
    *open = {request.uiPath, ref, false};
  else
    panelDict.push_back({request.uiPath, ref, false});
  return true;
}

void UIManager::BeginLoading(const Request& request, Attach attach) {
  if (IsExistPanel(request.uiPath))
    throw std::invalid_argument("UIManager: the panel '" + request.uiPath + "' is already open or loading");
  // Recorded before the load is asked for, so a second show of the path is refused meanwhile and
  // OnTemplateArrived finds the entry however soon it is called.
  panelDict.push_back({request.uiPath, nullptr, true});
  // The load may outlive the manager; the callback then finds an empty reference and does nothing.
  Ref<UIManager> self(this);
  Res::ResManager::Instance().LoadAsset(
      request.uiPath, Res::EResType::UI,
      [self, request, attach = std::move(attach)](const std::string&, std::shared_ptr<Template> loaded) {
        if (UIManager* manager = self.Get()) manager->OnTemplateArrived(request, attach, loaded);
      });
}

void UIManager::OnTemplateArrived(const Request& request, const Attach& attach,
                                  const std::shared_ptr<Template>& loaded) {
  auto entry = FindOpen(request.uiPath);
  // False when CloseAllPanel removed the entry during the load; the failure branch below must then
  // erase nothing, as the iterator may be the end or belong to an open panel.
  bool stillLoading = entry != panelDict.end() && entry->loading;
  SceneObject* object = loaded ? loaded->Instantiate() : nullptr;
  if (!object) {
    Log::Error("UIManager: the panel template '" + request.uiPath + "' could not be loaded");
    LoadFailures::Report("the panel template '" + request.uiPath + "' could not be loaded");
    if (stillLoading) panelDict.erase(entry);
    return;
  }
  PanelBase* panel = attach(*object);
  // ClosePanel and Park find the panel by this path, so it has to be set before Open hands control
  // to panel code and callbacks.
  panel->SetUiPath(request.uiPath);
  panel->uiLayer = request.uiLayer;
  panel->uiDestroy = request.uiDestroy;
  panel->uiArrange = request.uiArrange;
  panel->returnCallBack = request.panelCloseCallBack;
  Open(*panel, request);
}

void UIManager::Open(PanelBase& panel, const Request& request) {
  Ref<PanelBase> ref(&panel);
  panel.SetParentAndReset(ContainerFor(request.uiLayer));
  panel.OnData(request.panelArgs);
  if (ref && request.panelOpenCallback) request.panelOpenCallback(&panel);
  if (request.uiArrange == EUIArrange::Exclusive) SetPanelsVisible(false, request.uiPath);
  if (request.uiDestroy == EUIDestroy::Never) {
    neverDict.emplace_back(request.uiPath, ref);
    return;
  }
  // A CloseAllPanel while it loaded took the entry away; the panel still opens, as itself.
  auto entry = FindOpen(request.uiPath);
  // Looked up only after OnData and the open callback, since either may change panelDict and
  // invalidate an earlier iterator.
  if (entry != panelDict.end())
    *entry = {request.uiPath, ref, false};
  else
    panelDict.push_back({request.uiPath, ref, false});
}

// ---- closing ----------------------------------------------------------------------------------

void UIManager::ClosePanel(PanelBase& panel) {
  // The policy decides the cache flag: Close gives false and leads to destruction, SceneChange and
  // Never give true and lead to parking.
  ClosePanel(panel.uiPath(), panel.uiDestroy != EUIDestroy::Close, panel.uiArrange);
}

void UIManager::Park(PanelBase& panel) {
  panel.GetTransform().SetParent(uiCacheLayer.Get(), false);
  // An older cache entry for the path goes first, so that a restore finds the panel parked last.
  std::erase_if(panelCacheDict, [&](auto& e) { return e.first == panel.uiPath(); });
  panelCacheDict.emplace_back(panel.uiPath(), &panel);
}

void UIManager::ClosePanel(const std::string& uiPath, bool isCache, EUIArrange arrange) {
  if (uiPath.empty()) return;
  auto entry = FindOpen(uiPath);
  // An entry that is still loading has no panel yet: it stays in the list, and the panel opens
  // when its template arrives.
  PanelBase* panel = entry != panelDict.end() ? entry->panel.Get() : nullptr;
  if (panel && !panel->GetSceneObject().IsDestroying()) {
    if (isCache && panel->uiDestroy == EUIDestroy::Close) {
      // The nested call arrives with isCache false, so it takes the destroy branch and cannot
      // recurse again. It also erases the entry, so the iterator held here must not be used
      // afterwards.
      panel->Close();  // its close steps, then back here without the cache flag
    } else if (isCache) {
      Ref<PanelBase> ref(panel);
      // Already closed when the call came through PanelBase::Close, which runs the steps itself.
      if (!panel->isClosed) panel->RunCloseSteps();
      // The close callback may have closed or destroyed everything (CloseAllPanel, say).
      if (ref && !ref->GetSceneObject().IsDestroying() && FindOpen(uiPath) != panelDict.end()) {
        Park(*ref);
        // Searched again because the close callback may have changed panelDict, leaving the
        // iterator from the top of the method invalid.
        panelDict.erase(FindOpen(uiPath));
      }
    } else {
      panel->GetSceneObject().Destroy();
      panelDict.erase(entry);
    }
  }
  // With A open, showing B as Exclusive hides A and sets isExclusive; closing B removes its entry
  // first, then this pass shows A and clears the flag.
  if (arrange == EUIArrange::Exclusive && isExclusive) SetPanelsVisible(true, "");
}

void UIManager::ClosePanelOfType(const std::type_info& type, bool isCache, EUIArrange arrange) {
  for (const OpenEntry& e : panelDict) {
    PanelBase* panel = e.panel.Get();
    if (!panel || typeid(*panel) != type) continue;
    // Copied because ClosePanel may erase the entry that owns the string; for the same reason the
    // loop has to stop after this call.
    std::string path = e.path;
    ClosePanel(path, isCache, arrange);
    break;
  }
  // Matters when no open panel has the class; after a match, ClosePanel has already made this
  // check.
  if (arrange == EUIArrange::Exclusive && isExclusive) SetPanelsVisible(true, "");
}

void UIManager::CloseAllPanel(bool isCache) {
  // The list is emptied before any panel is touched, so close callbacks see no open panels and can
  // show new ones without upsetting the loop. Loading entries are dropped too, though their panels
  // still open later.
  std::vector<OpenEntry> open = std::move(panelDict);
  panelDict.clear();
  for (OpenEntry& e : open) {
    PanelBase* panel = e.panel.Get();
    if (!panel) continue;
    if (isCache)
      Park(*panel);
    else
      panel->GetSceneObject().Destroy();
  }
}

void UIManager::ClearCache() {
  // Taken out first, as in CloseAllPanel, so code run by a panel's destruction cannot change the
  // list being walked.
  std::vector<std::pair<std::string, Ref<PanelBase>>> cached = std::move(panelCacheDict);
  panelCacheDict.clear();
  for (auto& [path, panel] : cached)
    if (PanelBase* p = panel.Get()) p->GetSceneObject().Destroy();
}

void UIManager::SetPanelsVisible(bool isShow, const std::string& name) {
  // Collected before the first Show or Hide, so panel code that changes panelDict cannot break the
  // iteration; a panel destroyed on the way is skipped below.
  std::vector<Ref<PanelBase>> others;
  for (const OpenEntry& e : panelDict)
    if (e.path != name && e.panel) others.push_back(e.panel);
  for (auto& ref : others) {
    PanelBase* panel = ref.Get();
    if (!panel) continue;
    // Set only when another panel is reached: an Exclusive panel opened alone leaves the flag
    // false, and closing it then has nothing to show again.
    isExclusive = !isShow;
    if (isShow)
      panel->Show();
    else
      panel->Hide();
  }
}

}  // namespace qlFW
