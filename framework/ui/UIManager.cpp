// The UI root: layers, camera and canvas lookup, and the canvas size.
#include "framework/ui/UIManager.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace qlFW {

using namespace platform;

void UIManager::OnCreate() {
  InitUiRoot();
  canvasSize = GetCanvasSize();
}

void UIManager::OnFirstFrame() {
  if (Canvas* canvas = rootCanvas.Get()) rootCanvsPixelSize = canvas->PixelRect().Size();
}

void UIManager::InitUiRoot() {
  Engine::Current().Scenes().MakePersistent(&GetSceneObject());
  Transform& root = GetTransform();
  if (Transform* canvas = root.Find("Canvas")) {
    rootCanvas = canvas->GetSceneObject().GetComponent<Canvas>();
    rootCanvasScaler = canvas->GetSceneObject().GetComponent<CanvasScaler>();
  }
  if (!rootCanvas) Log::Error("UIManager: the UI root has no child \"Canvas\" with a canvas");
  const std::pair<EUILayer, const char*> layers[] = {
      {EUILayer::Bottom, "Canvas/Bottom"}, {EUILayer::Normal, "Canvas/Normal"},
      {EUILayer::Up, "Canvas/Up"}, {EUILayer::Top, "Canvas/Top"}};
  for (auto [layer, path] : layers) uiLayerDict[layer] = dynamic_cast<RectTransform*>(root.Find(path));
  uiCacheLayer = root.Find("UICache");
}

RectTransform* UIManager::LayerContainer(EUILayer layer) const {
  auto it = uiLayerDict.find(layer);
  return it == uiLayerDict.end() ? nullptr : it->second.Get();
}

Vector2 UIManager::ComputeCanvasSize(Vector2 screen, const CanvasScaler* scaler) {
  float scale = scaler ? scaler->ScaleFactorFor(screen) : 1.0f;
  auto even = [scale](float pixels) {
    float units = std::nearbyint(pixels / scale);  // the default rounding mode sends halves to even
    return std::floor(units / 2) * 2;
  };
  return {even(screen.x), even(screen.y)};
}

Vector2 UIManager::GetCanvasSize() const {
  Vector2 screen{static_cast<float>(Device::ScreenWidth()), static_cast<float>(Device::ScreenHeight())};
  return ComputeCanvasSize(screen, rootCanvasScaler.Get());
}

}  // namespace qlFW
