// The base of every visible UI element: a colour with alpha, whether it takes the pointer
// (raycast target), and the quads it draws in its rectangle. A disabled graphic neither draws
// nor takes the pointer.
#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/GraphicQuad.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas;
class FieldReader;

class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  // A multiplier that selectables (buttons, toggles) set for their pressed or disabled look,
  // kept apart from the colour the game sets.
  Color Tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  Color DrawColor() const { return color_ * tint_; }

  // None when the element sits on a plain transform: such an element is not laid out or drawn.
  RectTransform* Rectangle() const;
  // The canvas this element draws on: the nearest one above it.
  Canvas* GetCanvas() const;

  // Appends the element's quads in its own rectangle space.
  virtual void Populate(const GraphicContext& context, GraphicQuads& out) const = 0;

 protected:
  Graphic() = default;
  // Copies the look, not the cached rectangle of the original's object.
  Graphic(const Graphic& other)
      : Component(other), color_(other.color_), tint_(other.tint_), raycastTarget_(other.raycastTarget_) {}
  bool TakesFrameHooks() const override { return false; }
  // The fields every graphic has: "color" and "raycastTarget".
  void ReadGraphicFields(const FieldReader& fields);

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  // An object keeps its transform for life, so the cast is done once.
  mutable std::optional<RectTransform*> rectangle_;
};

}  // namespace platform
