// Conversions between screen pixels and the rectangles of a canvas, through the canvas's own
// mapping (its plane fills the screen), so they hold in overlay and camera mode alike.
#pragma once
#include "platform/math/Matrix4.h"
#include "platform/math/Vector2.h"

namespace platform {

class Canvas;
class RectTransform;
class Transform;

namespace CanvasSpace {

// The nearest canvas above (or on) the transform's object.
Canvas* CanvasOf(const Transform& t);
// From the transform's local space to its canvas's local space.
Matrix4 LocalToCanvas(const Transform& t, const Canvas& canvas);
// False when the rectangle is on no canvas or is seen edge-on.
bool ScreenToLocalPoint(const RectTransform& rect, Vector2 screen, Vector2& local);
Vector2 LocalToScreenPoint(const RectTransform& rect, Vector2 local);

}  // namespace CanvasSpace
}  // namespace platform
