// The root of a UI tree. It sizes its rectangle to the screen in design units (through the canvas
// scaler on the same object) and places itself so that its plane fills the screen: in overlay
// mode world units are screen pixels; in camera mode it stands in front of its camera. A canvas
// below another canvas draws as part of that one.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/ui/CanvasElements.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class FieldReader;

class Camera;

class Canvas : public Component {
 public:
  void ReadFields(const FieldReader& fields);
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode m) { renderMode_ = m; }
  Camera* WorldCamera() const { return camera_.Get(); }
  void SetWorldCamera(Camera* camera);
  // The camera pointer positions go through: the world camera in camera mode, else none.
  Camera* EventCamera() const;
  // How far in front of its camera a camera-mode canvas stands.
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float d) { planeDistance_ = d; }
  // Canvases draw in ascending order; the higher one also takes the pointer first.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Screen pixels per design unit, as last laid out.
  float ScaleFactor() const { return scaleFactor_; }
  // The screen area the canvas covers, in pixels from the bottom-left.
  Rect PixelRect() const { return pixelRect_; }
  RectTransform& Rectangle() const;

  // Screen pixels of a point given in the canvas's own local space, and back.
  Vector2 LocalToScreen(Vector2 local) const { return pixelRect_.Center() + local * scaleFactor_; }
  Vector2 ScreenToLocal(Vector2 screen) const { return (screen - pixelRect_.Center()) / scaleFactor_; }

  // Sizes and places the canvas for a screen of this many pixels (a camera-mode canvas covers
  // its camera's viewport instead; its rectangles follow a change of size at once) and lists its
  // elements; the canvas system calls it every frame before pointer events.
  void Layout(Vector2 screenPixels);
  // Lists the elements again, for drawing what the frame changed.
  void BuildElements(Renderer2D* labels = nullptr) { elements_.Build(*this, labels); }
  const CanvasElements& Elements() const { return elements_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  void PlaceInWorld();

  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> camera_;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  Rect pixelRect_{};
  CanvasElements elements_;
};

}  // namespace platform
