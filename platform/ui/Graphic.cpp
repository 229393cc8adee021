// Graphic lookups.
#include "platform/ui/Graphic.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace platform {

RectTransform* Graphic::Rectangle() const {
  // The optional tells "not looked up yet" from a cached null, so an element on a plain transform
  // is not cast again on each call either.
  if (!rectangle_) rectangle_ = dynamic_cast<RectTransform*>(&GetTransform());
  return *rectangle_;
}

Canvas* Graphic::GetCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(); }

void Graphic::ReadGraphicFields(const FieldReader& f) {
  f.Read("color", color_);
  f.Read("raycastTarget", raycastTarget_);
}

}  // namespace platform
