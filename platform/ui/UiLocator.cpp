// Finding UI elements by path and their centres on the screen.
#include "platform/ui/UiLocator.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/CanvasSystem.h"

namespace platform {

RectTransform* UiLocator::Find(const std::string& path) {
  SceneObject* object = Engine::Current().Scenes().Find(path);
  // An object with a plain transform fails the cast and gives nullptr, just like an unknown path.
  return object ? dynamic_cast<RectTransform*>(&object->GetTransform()) : nullptr;
}

Vector2 UiLocator::ScreenPointOf(const RectTransform& rect) {
  // Must come before GetRect, which could otherwise describe an older layout. Each call lays out
  // all canvases, so it is not cheap in a loop.
  Engine::Current().Service<CanvasSystem>().LayoutAll();
  return CanvasSpace::LocalToScreenPoint(rect, rect.GetRect().Center());
}

std::optional<Vector2> UiLocator::ScreenPointOf(const std::string& path) {
  RectTransform* rect = Find(path);
  // An unknown path returns before any layout is done.
  if (!rect) return std::nullopt;
  return ScreenPointOf(*rect);
}

}  // namespace platform
