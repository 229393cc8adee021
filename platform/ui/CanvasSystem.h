// The engine service that keeps the enabled canvases: it lays them out for the screen each frame
// before pointer events, and draws them in the render stage: their quads are made before the 3D
// scene, so that plain colours over the whole screen fold into it (ScreenCoverFold.h), and handed
// to the 2D draw list after it.
#pragma once
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Renderer2D.h"

namespace platform {

class Canvas;

class CanvasSystem : public EngineService {
 public:
  static constexpr int kLayoutOrder = -10;   // in the UI events stage, before the event system
  static constexpr int kPrepareOrder = -50;  // in the render stage, before the 3D scene
  static constexpr int kDrawOrder = 50;      // in the render stage, after the 3D scene

  explicit CanvasSystem(Engine& engine);

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Enabled root canvases, lowest sorting order first (ties keep their enabling order).
  std::vector<Canvas*> Canvases() const;

  void LayoutAll();
  // Every canvas's quads for this frame, and what of them folds into the 3D scene.
  void PrepareAll();
  // The prepared quads that are still to be drawn, to the 2D draw list.
  void DrawAll();

 private:
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Quad2D> frame_;
  size_t firstDrawn_ = 0;
};

}  // namespace platform
