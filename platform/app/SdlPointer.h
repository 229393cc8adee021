// Mouse, wheel and finger events of the window as the engine's pointer: window points become
// pixels of the letterboxed game screen, counted from its bottom-left (SDL counts y from the top).
// The first finger down is the pointer; further fingers only raise the touch count. Mouse events
// that SDL makes up from touches are ignored, so a touch is never seen twice.
#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <set>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

class Input;

class SdlPointer {
 public:
  // Window size in points, drawable size in pixels, and the game screen inside the drawable.
  void SetMapping(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight, Rect screenArea);
  // Pushes what the event means to `input`; answers whether it was a pointer event.
  bool Handle(const SDL_Event& event, Input& input);
  // A window point (y down) as a game-screen point (y up).
  Vector2 FromWindowPoint(float x, float y) const;

 private:
  float pixelsPerPointX_ = 1, pixelsPerPointY_ = 1;
  int windowWidth_ = 1, windowHeight_ = 1, drawableHeight_ = 1;
  Rect area_;
  std::set<SDL_FingerID> fingers_;
  std::optional<SDL_FingerID> pointerFinger_;
};

}  // namespace platform
