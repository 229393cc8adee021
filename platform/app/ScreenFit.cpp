// Letterboxing arithmetic.
#include "platform/app/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace platform::ScreenFit {

// Scales a design shape to fit a space, taking the smaller of the width and height ratios so that
// neither side overflows. Both functions answer non-positive sizes early, before any division.
Rect Letterbox(Size drawable, Size design) {
  if (drawable.width <= 0 || drawable.height <= 0 || design.width <= 0 || design.height <= 0) return {0, 0, 1, 1};
  double scale = std::min(static_cast<double>(drawable.width) / design.width,
                          static_cast<double>(drawable.height) / design.height);
  // A 750 x 1334 design in a 1000 x 1000 drawable becomes 562 x 1000 at x = 219.
  int width = std::clamp(static_cast<int>(std::lround(design.width * scale)), 1, drawable.width);
  int height = std::clamp(static_cast<int>(std::lround(design.height * scale)), 1, drawable.height);
  int x = (drawable.width - width) / 2, y = (drawable.height - height) / 2;
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

Size WindowSize(Size design, Size usableDisplay) {
  if (design.width <= 0 || design.height <= 0) return {1, 1};
  if (usableDisplay.width <= 0 || usableDisplay.height <= 0) return design;
  double room = 0.9;
  // The 1.0 stops a small design from being enlarged; 750 x 1334 on a 1920 x 1080 display gives
  // 546 x 972.
  double scale =
      std::min({1.0, room * usableDisplay.width / design.width, room * usableDisplay.height / design.height});
  return {std::max(1, static_cast<int>(std::lround(design.width * scale))),
          std::max(1, static_cast<int>(std::lround(design.height * scale)))};
}

}  // namespace platform::ScreenFit
