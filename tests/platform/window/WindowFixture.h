// A real window under a display (Xvfb in CI): each test opens its own, and is skipped only when
// no display can be opened at all. Tests run side by side on one display, where without a
// window manager every window shown takes the focus from the others: test windows stay unmapped
// (they draw and read back all the same), so none gains or loses focus unless a test says so.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/app/SdlApp.h"
#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/math/Color.h"
#include "platform/render/RenderBackend.h"

namespace windowtest {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Device::Reset();
    platform::Random::Seed(7);
    std::string error;
    options.hidden = true;
    app = platform::SdlApp::Open(options, &error);
    if (!app) GTEST_SKIP() << error;
  }
  void TearDown() override {
    app.reset();
    platform::Device::Reset();
  }

  platform::WindowOptions options;
  std::unique_ptr<platform::SdlApp> app;
};

// One pixel of a frame, channels 0..255.
struct Pixel {
  int r, g, b, a;
};
inline Pixel At(const platform::FrameImage& image, int x, int y) {
  const uint8_t* p =
      &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}
inline bool Near(Pixel p, platform::Color c, int tolerance = 2) {
  auto close = [&](int v, float f) { return std::abs(v - static_cast<int>(f * 255.0f + 0.5f)) <= tolerance; };
  return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

}  // namespace windowtest
