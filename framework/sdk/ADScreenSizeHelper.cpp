// Banner sizes and placement by kind of screen.
#include "framework/sdk/ADScreenSizeHelper.h"

#include "framework/core/FloatExtension.h"
#include "platform/device/Device.h"

namespace qlFW::SDK {
namespace {

using platform::Device;

// A banner is 100 design pixels of 1334, raised to 130 on notched screens.
constexpr float kBannerShare = 0.07496252f;
// Decides only how high the banner sits. Its height still comes from kBannerShare, so a gap stays
// below it on such screens.
constexpr float kNotchedBannerShare = 0.09745128f;

bool Is401Dpi() { return FloatExtension::IsEqual(Device::Dpi(), 401, 2); }

}  // namespace

int ADScreenSizeHelper::ReviseValuesX(int value) {
  // The result is cut, not rounded: on a screen 1125 pixels wide, 75 becomes 112.5 and is returned
  // as 112.
  return static_cast<int>(static_cast<float>(value) / DefaultWidth * static_cast<float>(Device::ScreenWidth()));
}

int ADScreenSizeHelper::ReviseValuesY(int value) {
  return static_cast<int>(static_cast<float>(value) / DefaultHeight * static_cast<float>(Device::ScreenHeight()));
}

bool ADScreenSizeHelper::IsIpadScreen() {
  return FloatExtension::IsEqual(static_cast<float>(Device::ScreenWidth()) / static_cast<float>(Device::ScreenHeight()),
                                 1.3333334f, 0.1f);
}

bool ADScreenSizeHelper::IsIphonePlusDpi() { return Is401Dpi(); }

float ADScreenSizeHelper::IphoneScreenVal() {
  // Tested first, since 401 is above 326 and would otherwise get 3.0.
  if (Is401Dpi()) return 2.58f;
  return Device::Dpi() <= 326 ? 2.0f : 3.0f;
}

bool ADScreenSizeHelper::IsLiuHaiScreen() {
  platform::Rect safe = Device::SafeArea();
  bool coversWidth = FloatExtension::IsEqual(safe.width - safe.x, static_cast<float>(Device::ScreenWidth()), 1);
  bool coversHeight = FloatExtension::IsEqual(safe.height - safe.y, static_cast<float>(Device::ScreenHeight()), 1);
  return !(coversWidth && coversHeight);
}

IntRect ADScreenSizeHelper::GetIOSBannerRect() {
  const int w = Device::ScreenWidth();
  const int h = Device::ScreenHeight();
  const float height = static_cast<float>(h);
  IntRect rect;
  rect.width = static_cast<int>(static_cast<float>(w) * 0.88f);
  // Centres the banner: a width of 750 gives a banner of 660 and x = 375 - 330 = 45.
  rect.x = w / 2 - rect.width / 2;
  rect.height = static_cast<int>(height * kBannerShare);
  if (IsIpadScreen()) {
    rect.y = static_cast<int>(height - height * kBannerShare);
  } else if (Is401Dpi()) {
    const float v = IphoneScreenVal();
    int y0 = static_cast<int>(height - height * kNotchedBannerShare);
    // Still in screen pixels. With a height of 1920, y0 is 1732 and the banner 143 high, so a safe
    // area of 1875 or less moves it up to 1727.
    if (Device::SafeArea().height <= static_cast<float>(y0 + rect.height)) y0 -= 5;
    // This branch alone divides the rectangle by v, here 2.58. The 20 is added after the division:
    // a screen 1080 wide has x = 65, which becomes 25.19 + 20, cut to 45.
    rect.x = static_cast<int>(static_cast<float>(rect.x) / v + 20);
    rect.y = static_cast<int>(static_cast<float>(y0) / v);
    rect.width = static_cast<int>(static_cast<float>(rect.width) / v);
    rect.height = static_cast<int>(static_cast<float>(rect.height) / v);
  } else {
    rect.y = static_cast<int>(height - height * (IsLiuHaiScreen() ? kNotchedBannerShare : kBannerShare));
  }
  return rect;
}

}  // namespace qlFW::SDK
