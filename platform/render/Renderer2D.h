// The 2D draw list: screen-space quads for the UI canvas and the immediate-mode pass. Quads
// submitted during a frame are drawn after that frame's 3D scene, in submission order, alpha-
// blended, clipped to their clip rectangle if they have one. Without a window the null backend
// takes them the same way and only counts them.
#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

class Texture;

struct Quad2D {
  // Pixels from the bottom-left of the screen: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> corners{};
  std::array<Vector2, 4> uvs{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
  std::shared_ptr<Texture> texture;  // null: plain colour
  Color color = Color::White();
  std::optional<Rect> clip;  // pixels; nothing outside it is drawn
  // What the quad belongs to in a draw profile (a panel); interned by Renderer2D::Label, so it
  // lives as long as the engine. Null: nothing in particular.
  const std::string* label = nullptr;
};

class Renderer2D : public EngineService {
 public:
  // The Render-stage order at which the list is handed to the backend: after the UI canvas (50)
  // and the immediate-mode pass (>= Engine::kImmediateGuiOrder).
  static constexpr int kFlushOrder = 1000;

  explicit Renderer2D(Engine& engine);

  // The running engine's draw list.
  static Renderer2D& Get();

  void Submit(const Quad2D& quad);

  // Quads waiting for this frame's flush.
  const std::vector<Quad2D>& Pending() const { return pending_; }
  // The quads the last flush drew, kept until the next flush (tests look at them after a frame).
  const std::vector<Quad2D>& LastFrame() const { return lastFrame_; }
  // Every quad ever submitted on this engine.
  size_t SubmittedCount() const { return submitted_; }
  // The one copy of this label, kept for the engine's life (panel names are few).
  const std::string* Label(std::string_view name);
  // Whether quads should carry labels: the backend is measuring what it draws.
  bool Labelling() const;

 private:
  void Flush();

  std::vector<Quad2D> pending_;
  std::vector<Quad2D> lastFrame_;
  size_t submitted_ = 0;
  std::unordered_set<std::string> labels_;
};

}  // namespace platform
