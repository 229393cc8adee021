// How an immediate-mode label looks: its font (the default font when none is given), its size in
// screen pixels, its colour and where the text sits in the label's rectangle. A label draws no
// background; text longer than the rectangle runs over its edge.
#pragma once
#include <memory>

#include "platform/math/Color.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

class Font;

struct GuiStyle {
  std::shared_ptr<Font> font;
  int fontSize = 14;
  Color textColor = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace platform
