// The engine service that keeps the enabled canvases: it lays them out for the screen each frame
// before pointer events, and draws them in the render stage.
#pragma once
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

class Canvas;

class CanvasSystem : public EngineService {
 public:
  static constexpr int kLayoutOrder = -10;  // in the UI events stage, before the event system
  static constexpr int kDrawOrder = 50;     // in the render stage, after the 3D scene

  explicit CanvasSystem(Engine& engine);

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Enabled root canvases, lowest sorting order first (ties keep their enabling order).
  std::vector<Canvas*> Canvases() const;

  void LayoutAll();
  // Every canvas's quads to the 2D draw list.
  void DrawAll();

 private:
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace platform
