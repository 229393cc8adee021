// The panels in a real window (Xvfb in CI): the game's UI start-up on the windowed runner, a finger
// through the scripted pointer, and captures of the game screen read pixel by pixel at points
// given in an element's own rectangle space. Frames advance the clocks by a fixed step, so a
// capture shows the same moment of an animation however slowly the machine draws.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/app/SdlApp.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/input/ScriptedPointer.h"
#include "platform/storage/Paths.h"
#include "platform/ui/CanvasSpace.h"
#include "platform/ui/UiLocator.h"
#include "tests/game/ui/screens/ScreenWorld.h"
#include "tests/support/WindowTest.h"

namespace screenwindow {

using namespace platform;

struct Pixel {
  int r, g, b;
};

inline Pixel Hex(unsigned rgb) {
  return {static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 255), static_cast<int>(rgb & 255)};
}

inline int Distance(Pixel a, Pixel b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

class ScreensWindow : public testsupport::WindowTest {
 protected:
  ScreensWindow() { windowOptions.fixedStep = 1.0f / SdlApp::kDefaultFrameRate; }
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    finger_ = std::make_unique<ScriptedPointer>(app_->GetEngine());
    auto tablesRead = screentest::BeginScreens();
    ASSERT_TRUE(FramesUntil([&] { return *tablesRead; }));
    screentest::FinishScreens();
  }
  void TearDown() override {
    finger_.reset();
    WindowTest::TearDown();
  }

  // Frames until `done`; gives up only after a minute of real time, which no slow machine needs.
  bool FramesUntil(const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      app_->Frame();
    }
    return true;
  }
  void Seconds(float seconds) {
    float end = Time::UnscaledTime() + seconds;
    FramesUntil([&] { return Time::UnscaledTime() >= end; });
  }

  template <class T>
  T* Open(EUIName name, qlFW::UIManager::PanelOpened opened = {}) {
    UIMaker::Instance().ShowPanel<T>(name, {}, std::move(opened));
    const std::string& path = UIMaker::Instance().GetInfo(name).uiResPath;
    EXPECT_TRUE(FramesUntil([&] { return qlFW::UIManager::Instance().GetExistPanel(path) != nullptr; }));
    app_->Frame();
    return dynamic_cast<T*>(qlFW::UIManager::Instance().GetExistPanel(path));
  }

  Vector2 CentreOf(const std::string& path) { return UiLocator::ScreenPointOf(path).value_or(Vector2{}); }
  void Tap(Vector2 at) {
    finger_->Press(at);
    app_->Frame();
    finger_->Release(at);
    app_->Frame();
  }
  ScriptedPointer& Finger() { return *finger_; }

  // The captured pixel under a point of the rectangle's own space (design units from its pivot).
  Pixel At(const RectTransform& rect, Vector2 local) const {
    Vector2 screen = CanvasSpace::LocalToScreenPoint(rect, local);
    int x = std::clamp(static_cast<int>(screen.x), 0, image_->width - 1);
    int y = std::clamp(static_cast<int>(screen.y), 0, image_->height - 1);
    const uint8_t* p =
        &image_->rgba[(static_cast<size_t>(y) * static_cast<size_t>(image_->width) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2]};
  }
  RectTransform& RectOf(const std::string& path) {
    SceneObject* object = app_->GetEngine().Scenes().Find(path);
    EXPECT_TRUE(object) << path;
    return *dynamic_cast<RectTransform*>(&object->GetTransform());
  }
  // How many of the points on a grid over the rectangle (step in design units) lie within
  // `tolerance` of the colour.
  int CountNear(const RectTransform& rect, Pixel colour, int tolerance, float step = 4) const {
    platform::Rect r = rect.GetRect();
    int n = 0;
    for (float x = r.XMin(); x < r.XMax(); x += step)
      for (float y = r.YMin(); y < r.YMax(); y += step) n += Distance(At(rect, {x, y}), colour) <= tolerance;
    return n;
  }

  std::unique_ptr<ScriptedPointer> finger_;
};

}  // namespace screenwindow
