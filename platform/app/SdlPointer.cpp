// SDL mouse, wheel and finger events to pointer presses, moves, releases, notches and touch counts.
#include "platform/app/SdlPointer.h"

#include "platform/input/Input.h"

namespace platform {

// Events are converted with the values stored here, so call it again whenever the window, the
// drawable or the game area changes.
void SdlPointer::SetMapping(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, Rect area) {
  // A size of zero or less becomes 1, which keeps the divisions below defined.
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  pixelsPerPointX_ = static_cast<float>(drawableWidth) / static_cast<float>(windowWidth_);
  pixelsPerPointY_ = static_cast<float>(drawableHeight) / static_cast<float>(windowHeight_);
  drawableHeight_ = drawableHeight;
  area_ = area;
}

// With 2 pixels per point, a drawable 1600 high and an area at (0, 100), the point (10, 20)
// becomes (20, 1560) in the drawable and (20, 1460) in the area. Nothing is clamped: points in the
// letterbox bars fall outside the area.
Vector2 SdlPointer::FromWindowPoint(float x, float y) const {
  float px = x * pixelsPerPointX_, py = static_cast<float>(drawableHeight_) - y * pixelsPerPointY_;
  return {px - area_.x, py - area_.y};
}

bool SdlPointer::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      input.PushPress(FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      input.PushTouchCount(1);
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      input.PushMove(FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      input.PushRelease(FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      input.PushTouchCount(0);
      return true;
    case SDL_MOUSEWHEEL: {
      // A purely sideways scroll has y == 0 and gives no notch.
      if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) return false;
      // A flipped wheel reports its values reversed; negating them keeps positive as away from the
      // player.
      int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      input.PushWheel(FromWindowPoint(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)), steps);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they are scaled to points first.
      Vector2 p = FromWindowPoint(e.tfinger.x * static_cast<float>(windowWidth_),
                                  e.tfinger.y * static_cast<float>(windowHeight_));
      // An empty pointerFinger_ equals no id, so this is false while no finger is the pointer.
      bool isPointer = pointerFinger_ == e.tfinger.fingerId;
      if (e.type == SDL_FINGERDOWN) {
        fingers_.insert(e.tfinger.fingerId);
        // When the pointer finger lifts, fingers still down do not take over; the next one to land
        // does.
        if (!pointerFinger_) {
          pointerFinger_ = e.tfinger.fingerId;
          input.PushPress(p);
        }
      } else if (e.type == SDL_FINGERMOTION) {
        if (isPointer) input.PushMove(p);
      } else {
        fingers_.erase(e.tfinger.fingerId);
        if (isPointer) {
          input.PushRelease(p);
          pointerFinger_.reset();
        }
      }
      input.PushTouchCount(static_cast<int>(fingers_.size()));
      return true;
    }
    default: return false;
  }
}

}  // namespace platform
