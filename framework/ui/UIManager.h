// Owns every panel: finds the UI root's camera, canvas and layers, shows panels from their
// templates into a layer, closes them (destroyed, or parked in the cache for reuse), hides the
// others around an exclusive panel, and knows the canvas size in design units.
//
// A path is absent, loading (its template asked for), open, cached or never (a Never panel).
// Showing a path that is open or loading throws std::invalid_argument and changes nothing. A
// template that cannot be loaded is logged and leaves the path absent, so a later show tries again.
// Closing with the cache flag destroys a panel whose policy is Close; any other panel runs its
// close steps once and is parked in the cache.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/BehaviourSingleton.h"
#include "framework/res/ResManager.h"
#include "framework/ui/PanelBase.h"
#include "framework/ui/UIEnums.h"
#include "framework/ui/UIInfo.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Camera;
}

namespace qlFW {

class UIManager : public BehaviourSingleton<UIManager> {
 public:
  using PanelOpened = platform::Action<PanelBase*>;
  // The persistent scene object the framework's start-up puts the UI manager on.
  static constexpr const char* kRootName = "UIRoot";

  template <class T>
  void ShowPanel(const std::string& uiPath, EUILayer uiLayer, EUIDestroy uiDestroy, EUIArrange uiArrange,
                 PanelArgs panelArgs = {}, PanelOpened panelOpenCallback = {},
                 platform::Action<> panelCloseCallBack = {});
  template <class T>
  void ShowPanel(const UIInfo& info, PanelArgs panelArgs = {}, PanelOpened panelOpenCallback = {},
                 platform::Action<> panelCloseCallBack = {}) {
    ShowPanel<T>(info.uiResPath, info.uiLayer, info.uiDestory, info.uiArrange, std::move(panelArgs),
                 std::move(panelOpenCallback), std::move(panelCloseCallBack));
  }

  void ClosePanel(const std::string& uiPath, bool isCache, EUIArrange arrange);
  void ClosePanel(PanelBase& panel);
  // Closes the first open panel (in opening order) whose class is exactly T.
  template <class T>
  void ClosePanel(bool isCache, EUIArrange arrange) {
    ClosePanelOfType(typeid(T), isCache, arrange);
  }
  void CloseAllPanel(bool isCache);
  void ClearCache();

  // True while the path is open or loading.
  bool IsExistPanel(const std::string& uiPath) const;
  // The open panel; none while it loads or when absent.
  PanelBase* GetExistPanel(const std::string& uiPath) const;
  bool IsCached(const std::string& uiPath) const;
  bool IsExclusive() const { return isExclusive; }

  platform::Vector2 CanvasSize() const { return canvasSize; }
  platform::Camera* UICamera() const { return uiCamera.Get(); }
  platform::Canvas* RootCanvas() const { return rootCanvas.Get(); }
  platform::Vector2 RootCanvsPixelSize() const { return rootCanvsPixelSize; }
  platform::CanvasScaler* RootCanvasScaler() const { return rootCanvasScaler.Get(); }
  platform::Transform* UICacheLayer() const { return uiCacheLayer.Get(); }
  // The container of a layer; none for Overlay and for a root without that child.
  platform::RectTransform* LayerContainer(EUILayer layer) const;

  // The canvas size in design units for a screen of this many pixels under this scaler: each
  // axis rounded to the nearest integer (halves to even), then down to an even number.
  static platform::Vector2 ComputeCanvasSize(platform::Vector2 screenPixels, const platform::CanvasScaler* scaler);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  using Attach = std::function<PanelBase*(platform::SceneObject&)>;
  struct Request {
    std::string uiPath;
    EUILayer uiLayer;
    EUIDestroy uiDestroy;
    EUIArrange uiArrange;
    PanelArgs panelArgs;
    PanelOpened panelOpenCallback;
    platform::Action<> panelCloseCallBack;
  };
  struct OpenEntry {
    std::string path;
    platform::Ref<PanelBase> panel;  // empty while loading
    bool loading;
  };

  void InitUiRoot();
  platform::Vector2 GetCanvasSize() const;
  bool RestoreFromCache(const Request& request);
  void BeginLoading(const Request& request, Attach attach);
  void OnTemplateArrived(const Request& request, const Attach& attach, const std::shared_ptr<platform::Template>& t);
  void Open(PanelBase& panel, const Request& request);
  void Park(PanelBase& panel);
  void SetPanelsVisible(bool isShow, const std::string& name);
  void ClosePanelOfType(const std::type_info& type, bool isCache, EUIArrange arrange);
  platform::Transform* ContainerFor(EUILayer layer) const;
  std::vector<OpenEntry>::iterator FindOpen(const std::string& path);
  std::vector<OpenEntry>::const_iterator FindOpen(const std::string& path) const;

  platform::Vector2 canvasSize{};
  platform::Ref<platform::Camera> uiCamera;
  platform::Ref<platform::Canvas> rootCanvas;
  platform::Vector2 rootCanvsPixelSize{};
  platform::Ref<platform::CanvasScaler> rootCanvasScaler;
  std::map<EUILayer, platform::Ref<platform::RectTransform>> uiLayerDict;
  platform::Ref<platform::Transform> uiCacheLayer;
  std::vector<std::pair<std::string, platform::Ref<PanelBase>>> panelCacheDict;  // in insertion order
  std::vector<OpenEntry> panelDict;
  std::vector<std::pair<std::string, platform::Ref<PanelBase>>> neverDict;
  bool isExclusive = false;
};

// ---- templates -----------------------------------------------------------------------------

template <class T>
void UIManager::ShowPanel(const std::string& uiPath, EUILayer uiLayer, EUIDestroy uiDestroy, EUIArrange uiArrange,
                          PanelArgs panelArgs, PanelOpened panelOpenCallback, platform::Action<> panelCloseCallBack) {
  static_assert(std::is_base_of_v<PanelBase, T>);
  Request request{uiPath,
                  uiLayer,
                  uiDestroy,
                  uiArrange,
                  std::move(panelArgs),
                  std::move(panelOpenCallback),
                  std::move(panelCloseCallBack)};
  if (RestoreFromCache(request)) return;
  BeginLoading(request, [](platform::SceneObject& object) -> PanelBase* { return object.AddComponent<T>(); });
}

}  // namespace qlFW
