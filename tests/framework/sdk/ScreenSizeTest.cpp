// Banner sizes from design pixels and the banner's rectangle on the kinds of screen it tells apart.
#include <gtest/gtest.h>

#include "framework/sdk/ADScreenSizeHelper.h"
#include "platform/device/Device.h"

namespace {

using platform::Device;
using platform::DeviceInfo;
using qlFW::SDK::ADScreenSizeHelper;
using qlFW::SDK::IntRect;

class ScreenSize : public ::testing::Test {
 protected:
  // Device keeps its values beyond a test, so they are put back for the tests that follow.
  ~ScreenSize() override { Device::Reset(); }

  static void Screen(int width, int height, float dpi, platform::Rect safeArea) {
    DeviceInfo info;
    info.screenWidth = width;
    info.screenHeight = height;
    info.dpi = dpi;
    info.safeArea = safeArea;
    Device::Set(info);
  }
  // Without a safe area of its own the screen is safe from edge to edge, as on a phone without a
  // notch.
  static void Screen(int width, int height, float dpi) {
    Screen(width, height, dpi, {0, 0, static_cast<float>(width), static_cast<float>(height)});
  }
};

// The design is 750 by 1334 pixels, and each axis scales by itself: 375 * 1080 / 750 = 540 across,
// 100 * 1920 / 1334 = 143.9 down.
TEST_F(ScreenSize, DesignPixelsScaleToTheScreenAndTruncate) {
  Screen(1080, 1920, 326);
  EXPECT_EQ(ADScreenSizeHelper::ReviseValuesX(375), 540);
  EXPECT_EQ(ADScreenSizeHelper::ReviseValuesY(100), 143);  // 143.9
}

TEST_F(ScreenSize, KindsOfScreen) {
  Screen(2048, 1536, 264);
  EXPECT_TRUE(ADScreenSizeHelper::IsIpadScreen());
  Screen(1242, 2208, 401);
  EXPECT_FALSE(ADScreenSizeHelper::IsIpadScreen());
  EXPECT_TRUE(ADScreenSizeHelper::IsIphonePlusDpi());
  EXPECT_FLOAT_EQ(ADScreenSizeHelper::IphoneScreenVal(), 2.58f);
  Screen(750, 1334, 326);
  EXPECT_FLOAT_EQ(ADScreenSizeHelper::IphoneScreenVal(), 2.0f);
  EXPECT_FALSE(ADScreenSizeHelper::IsLiuHaiScreen());
  Screen(1125, 2436, 458, {0, 102, 1125, 2244});
  EXPECT_FLOAT_EQ(ADScreenSizeHelper::IphoneScreenVal(), 3.0f);
  EXPECT_TRUE(ADScreenSizeHelper::IsLiuHaiScreen());
}

TEST_F(ScreenSize, BannerRectangles) {
  struct Case {
    const char* screen;
    int width, height;
    float dpi;
    platform::Rect safeArea;
    IntRect expected;
  };
  // The rectangles are x, y, width and height, with y counted from the top: on the plain phone
  // 2253 + 182 ends at the bottom edge of 2436, give or take the truncation. The banner is
  // centred, (1125 - 990) / 2 = 67.5 cut to 67, and 100 design pixels high, 100 * 2436 / 1334 =
  // 182.6 cut to 182. Both rows with a reduced safe area sit higher than their full-screen twins:
  // 770 against 772, and 2198 against 2253.
  const Case cases[] = {
      {"4:3 tablet", 2048, 1536, 264, {0, 0, 2048, 1536}, {123, 1420, 1802, 115}},
      // 401 dpi: the raised banner, in points of 2.58 pixels, 20 points in from the left.
      {"401-dpi phone", 1242, 2208, 401, {0, 0, 1242, 2208}, {49, 772, 423, 63}},
      {"401-dpi phone, short safe area", 1242, 2208, 401, {0, 0, 1242, 2100}, {49, 770, 423, 63}},
      {"notched phone", 1125, 2436, 458, {0, 102, 1125, 2244}, {67, 2198, 990, 182}},
      {"plain phone", 1125, 2436, 458, {0, 0, 1125, 2436}, {67, 2253, 990, 182}},
  };
  for (const Case& c : cases) {
    Screen(c.width, c.height, c.dpi, c.safeArea);
    EXPECT_EQ(ADScreenSizeHelper::GetIOSBannerRect(), c.expected) << c.screen;
  }
}

}  // namespace
