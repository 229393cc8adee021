// The drawable elements of one canvas in drawing order (depth first, later siblings on top), each
// with its pose relative to the canvas, its corners on screen and the clip of the masks above it.
// Built for the pointer before the frame's hooks and again for drawing at its end.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Matrix4.h"
#include "platform/math/Rect.h"
#include "platform/ui/GraphicQuad.h"

namespace platform {

class Canvas;
class Graphic;
class Renderer2D;
class SceneObject;

struct CanvasElement {
  Ref<Graphic> graphic;  // a handle: lists outlive the frame they were built in
  Matrix4 toCanvas;
  std::array<Vector2, 4> screenCorners;
  std::optional<Rect> clip;            // screen pixels
  const std::string* label = nullptr;  // the panel it belongs to, when the list was built with labels
};

class CanvasElements {
 public:
  // With `labels`, each element is labelled with the path of its ancestor two levels below the
  // canvas ("Normal/LevelPanel": a layer and the panel on it), for draw profiles.
  void Build(const Canvas& canvas, Renderer2D* labels = nullptr);
  const std::vector<CanvasElement>& Elements() const { return elements_; }
  // The top-most raycast target whose rectangle (and clip) holds the point; none if there is none.
  Graphic* Raycast(Vector2 screen) const;
  // The quads of every element, in screen pixels, to `sink` in drawing order.
  template <class Sink>
  void Draw(const Canvas& canvas, Sink&& sink) const;

 private:
  struct Walk {
    Renderer2D* labels;
    int depth;
    std::string path;
    const std::string* label;
  };
  void Visit(const Canvas& canvas, SceneObject& object, const Matrix4& toCanvas, std::optional<Rect> clip, Walk walk);
  void QuadsOf(const Canvas& canvas, const CanvasElement& element, GraphicQuads& out) const;

  std::vector<CanvasElement> elements_;
  mutable GraphicQuads scratch_;
};

template <class Sink>
void CanvasElements::Draw(const Canvas& canvas, Sink&& sink) const {
  for (const CanvasElement& e : elements_) {
    if (!e.graphic) continue;
    scratch_.clear();
    QuadsOf(canvas, e, scratch_);
    for (GraphicQuad& q : scratch_) sink(q, e);
  }
}

}  // namespace platform
