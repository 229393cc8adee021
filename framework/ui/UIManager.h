// Owns every panel: finds the UI root's camera, canvas and layers, shows panels from their
// templates into a layer, closes them (destroyed, or parked in the cache for reuse), hides the
// others around an exclusive panel, and knows the canvas size in design units.
#pragma once
#include <map>
#include <string>

#include "framework/core/BehaviourSingleton.h"
#include "framework/ui/UIEnums.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace qlFW {

class UIManager : public BehaviourSingleton<UIManager> {
 public:
  platform::Vector2 CanvasSize() const { return canvasSize; }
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
  void InitUiRoot();
  platform::Vector2 GetCanvasSize() const;

  platform::Vector2 canvasSize{};
  platform::Ref<platform::Canvas> rootCanvas;
  platform::Vector2 rootCanvsPixelSize{};
  platform::Ref<platform::CanvasScaler> rootCanvasScaler;
  std::map<EUILayer, platform::Ref<platform::RectTransform>> uiLayerDict;
  platform::Ref<platform::Transform> uiCacheLayer;
};

}  // namespace qlFW
