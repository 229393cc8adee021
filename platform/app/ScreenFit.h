// How the portrait design sits in a window: the window's first size on a display, and the
// letterboxed screen inside a drawable of any shape.
#pragma once
#include "platform/math/Rect.h"

namespace platform::ScreenFit {

struct Size {
  int width = 0, height = 0;
};

// The largest rectangle of the design's shape inside the drawable, centred, in whole pixels
// (never smaller than 1 x 1). The rest of the drawable is letterbox.
Rect Letterbox(Size drawable, Size design);

// A window of the design's shape: the design's own size when it fits in 90 % of the usable
// display, else scaled down until it does.
Size WindowSize(Size design, Size usableDisplay);

}  // namespace platform::ScreenFit
