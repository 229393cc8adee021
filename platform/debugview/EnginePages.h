// The overlay's pages about the engine itself; each draws into the current ImGui window.
#pragma once
#include <array>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/StageClock.h"
#include "platform/math/Rect.h"

namespace platform {

class Engine;
class SceneObject;

// The last frames' stage times, in milliseconds, kept while the overlay is open.
class FrameHistory {
 public:
  static constexpr size_t kFrames = 240;
  using Stages = std::array<float, StageClock::kStages>;

  void Add(const StageClock& clock);
  size_t Size() const { return frames_.size(); }
  // i = 0 is the oldest kept frame.
  const Stages& At(size_t i) const { return frames_[(next_ + i) % frames_.size()]; }
  static float Total(const Stages& s);

 private:
  std::vector<Stages> frames_;
  size_t next_ = 0;
};

void DrawScenePage(Engine& engine, Ref<SceneObject>& selected);
void DrawCameraPage(Engine& engine);
void DrawPrefsPage(Engine& engine);
void DrawFrameTimePage(const FrameHistory& history);
// The last frame's draw profile; the backend measures only while this page is shown.
void DrawPixelsPage(Engine& engine);
// Outlines every enabled collider (triggers in their own colour) over the scene, as the main
// camera sees it. `screenArea` is the game screen inside a drawable `drawableHeight` pixels high.
void DrawColliders(Engine& engine, const Rect& screenArea, int drawableHeight);

}  // namespace platform
