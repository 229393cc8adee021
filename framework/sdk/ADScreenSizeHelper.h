// Design-space sizes for banner placement: design pixels of a 750 x 1334 screen turned into
// screen pixels, the kinds of screen the banner layout tells apart, and the banner's rectangle.
#pragma once

namespace qlFW::SDK {

struct IntRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const IntRect&) const = default;
};

class ADScreenSizeHelper {
 public:
  static constexpr float DefaultWidth = 750.0f;
  static constexpr float DefaultHeight = 1334.0f;

  static int ReviseValuesX(int value);
  static int ReviseValuesY(int value);
  static bool IsIpadScreen();
  static bool IsIphonePlusDpi();
  static float IphoneScreenVal();
  // A notched screen: its safe area leaves part of the screen out.
  static bool IsLiuHaiScreen();
  static IntRect GetIOSBannerRect();
};

}  // namespace qlFW::SDK
