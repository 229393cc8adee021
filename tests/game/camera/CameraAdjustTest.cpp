// The main camera's field of view fitted to the screen's shape.
#include <gtest/gtest.h>

#include "game/camera/CameraAdjust.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "tests/support/World.h"

namespace cameratest {
namespace {

using platform::Camera;
using platform::Device;
using platform::SceneObject;

// Checks how a camera's field of view is fitted to the screen: a screen narrower than the 750 by
// 1334 design shape widens the angle, and a wider one leaves it alone. The parameterised cases set
// the device's screen size, then hold the adjusted camera and the bare calculation to the same
// expected angle. The screen size has to be set first, because the fitting uses the size in force
// at the call.
struct ScreenCase {
  int width, height;
  float expectedFov;
};

class CameraAdjustTest : public ::testing::TestWithParam<ScreenCase> {
 protected:
  testsupport::World world;
};

TEST_P(CameraAdjustTest, PerspectiveCameraTakesTheFittedFieldOfView) {
  const ScreenCase& screen = GetParam();
  Device::SetScreenSize(screen.width, screen.height);
  Camera* camera = SceneObject::Create("Main Camera")->AddComponent<Camera>();
  camera->fieldOfView = 45;  // whatever the scene set, the fitting starts from 60
  CameraAdjust::AdjustCamera(camera);
  EXPECT_NEAR(camera->fieldOfView, screen.expectedFov, 0.05f);
  EXPECT_NEAR(CameraAdjust::AdjustFovValue(CameraAdjust::designFov), screen.expectedFov, 0.05f);
}

// 1080 by 2340 has an aspect of 0.4615 against the design's 0.5622, a ratio of 1.218, so 60
// becomes 73.1. The last two screens are wider than the design and stay at 60.
INSTANTIATE_TEST_SUITE_P(Screens, CameraAdjustTest,
                         ::testing::Values(ScreenCase{750, 1334, 60}, ScreenCase{1080, 1920, 60},
                                           ScreenCase{1080, 2340, 73.1f}, ScreenCase{1125, 2436, 73.04f},
                                           ScreenCase{1536, 2048, 60}, ScreenCase{1920, 1080, 60}));

TEST(CameraAdjust, OrthographicCamerasAndMissingCamerasAreLeftAlone) {
  testsupport::World world;
  Device::SetScreenSize(1080, 2340);
  Camera* camera = SceneObject::Create("UI Camera")->AddComponent<Camera>();
  camera->orthographic = true;
  camera->fieldOfView = 45;
  CameraAdjust::AdjustCamera(camera);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 45);
  // A null camera must be accepted without a crash, so there is nothing to assert afterwards.
  CameraAdjust::AdjustCamera(nullptr);
}

TEST(CameraAdjust, AnyBaseValueIsWidenedByTheSameRatioButNeverNarrowed) {
  testsupport::World world;
  Device::SetScreenSize(1080, 2340);
  float ratio = (750.0f / 1334.0f) / (1080.0f / 2340.0f);
  EXPECT_NEAR(CameraAdjust::AdjustFovValue(40), 40 * ratio, 1e-3);
  Device::SetScreenSize(1536, 2048);
  EXPECT_FLOAT_EQ(CameraAdjust::AdjustFovValue(40), 40);
}

}  // namespace
}  // namespace cameratest
