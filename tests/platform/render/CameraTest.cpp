// Cameras: which one is the main camera, draw order, and the conversions between world and
// screen points (pixels from the bottom-left) for perspective and orthographic cameras.
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "tests/support/World.h"

namespace rendertest {
namespace {

using namespace platform;

// The returned pointer is borrowed: the camera is a component of the new object, which is left
// unmoved at its default transform. Callers set up a World first.
Camera* MakeCamera(const char* name, const char* tag = "") {
  SceneObject* o = SceneObject::Create(name);
  o->SetTag(tag);
  return o->AddComponent<Camera>();
}

void ExpectNear(Vector3 a, Vector3 b, float tolerance, const std::string& what) {
  EXPECT_LT(Vector3::Distance(a, b), tolerance)
      << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

TEST(CameraMain, PrefersTheEnabledCameraTaggedMainCameraElseTheFirst) {
  testsupport::World world;
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* ui = MakeCamera("UICamera");
  EXPECT_EQ(Camera::Main(), ui);
  Camera* main = MakeCamera("Main Camera", Camera::kMainCameraTag);
  EXPECT_EQ(Camera::Main(), main);
  // Disabling the component and deactivating its object are separate ways to drop out of the
  // choice. The camera is restored after the first, so the second is tested by itself.
  main->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), ui);
  main->SetEnabled(true);
  main->GetSceneObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), ui);
  main->GetSceneObject().SetActive(true);
  main->GetSceneObject().Destroy();  // gone at the end of the frame, passed over at once
  EXPECT_EQ(Camera::Main(), ui);
}

TEST(CameraMain, AllCamerasAreInDepthOrder) {
  testsupport::World world;
  // The cameras are made in the order 10, -1, default, so neither creation order nor its reverse
  // gives the expected list. The default depth has to lie between -1 and 10 for this to hold.
  Camera* top = MakeCamera("Top");
  top->depth = 10;
  Camera* bottom = MakeCamera("Bottom");
  bottom->depth = -1;
  Camera* middle = MakeCamera("Middle");
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{bottom, middle, top}));
}

// The viewport is given in fractions of the screen as x, y, width and height. For example {0.25,
// 0.5, 0.5, 0.5} is the middle half of the width and the upper half of the height.
struct Lens {
  const char* name;
  bool orthographic;
  Rect viewport;
  int screenWidth, screenHeight;
};

class CameraConversionTest : public ::testing::TestWithParam<Lens> {
 protected:
  void SetUp() override {
    const Lens& lens = GetParam();
    Device::SetScreenSize(lens.screenWidth, lens.screenHeight);
    camera = MakeCamera("Camera");
    camera->orthographic = lens.orthographic;
    camera->rect = lens.viewport;
    // Off the origin and turned about two axes, so a conversion that skips the position or the
    // rotation cannot pass by luck.
    camera->GetTransform().SetPosition({2, 3, -10});
    camera->GetTransform().SetEulerAngles({15, 20, 0});
  }
  testsupport::World world;
  Camera* camera = nullptr;
};

TEST_P(CameraConversionTest, WorldToScreenAndBackLandsOnTheSamePoint) {
  // With the position and angles from SetUp these points all lie in front of the camera, roughly
  // 4.5 to 30 units deep.
  const Vector3 points[] = {{0, 0, 0}, {2, 3, -5}, {-4, 1, 8}, {5, -2, 20}, {0.5f, 7, 3}};
  for (Vector3 p : points) {
    Vector3 screen = camera->WorldToScreenPoint(p);
    // The z of the screen point carries the depth. Without it the way back could not tell which
    // point along the line of sight was meant.
    ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-3f, "screen round trip");
    Vector3 viewport = camera->WorldToViewportPoint(p);
    ExpectNear(camera->ViewportToWorldPoint(viewport), p, 1e-3f, "viewport round trip");
    Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    // Measured from the ray's own origin, not from the camera's position: orthographic rays run
    // parallel and so cannot all start at one point.
    Vector3 along = p - ray.origin;
    ExpectNear(ray.direction, along.Normalized(), 1e-3f, "ray through the point");
  }
}

TEST_P(CameraConversionTest, TheViewsCentreRightAndUpLieWhereTheyShould) {
  const Transform& t = camera->GetTransform();
  Rect r = camera->PixelRect();
  Vector3 ahead = t.Position() + t.Forward() * 10;
  Vector3 centre = camera->WorldToScreenPoint(ahead);
  // The viewport's offset counts as well as its size. For x 0.25 and width 0.5 on a 750 pixel
  // screen the centre is 187.5 + 187.5 = 375.
  EXPECT_NEAR(centre.x, r.x + r.width / 2, 1e-2);
  EXPECT_NEAR(centre.y, r.y + r.height / 2, 1e-2);
  EXPECT_NEAR(centre.z, 10, 1e-3);  // distance in front of the camera
  // Only the direction of change is checked here, which is enough to catch a mirrored or
  // upside-down picture.
  EXPECT_GT(camera->WorldToScreenPoint(ahead + t.Right()).x, centre.x);
  EXPECT_GT(camera->WorldToScreenPoint(ahead + t.Up()).y, centre.y);
  EXPECT_LT(camera->WorldToScreenPoint(t.Position() - t.Forward() * 5).z, 0);  // behind
}

INSTANTIATE_TEST_SUITE_P(Lenses, CameraConversionTest,
                         ::testing::Values(Lens{"PerspectivePortrait", false, {0, 0, 1, 1}, 750, 1334},
                                           Lens{"PerspectiveTall", false, {0, 0, 1, 1}, 1080, 2340},
                                           Lens{"PerspectiveViewport", false, {0.25f, 0.5f, 0.5f, 0.5f}, 750, 1334},
                                           Lens{"Orthographic", true, {0, 0, 1, 1}, 750, 1334},
                                           Lens{"OrthographicViewport", true, {0.1f, 0, 0.8f, 0.6f}, 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraProjection, OrthographicSizeIsHalfTheVisibleHeight) {
  testsupport::World world;
  Device::SetScreenSize(750, 1334);
  Camera* camera = MakeCamera("Camera");
  camera->orthographic = true;
  camera->orthographicSize = 4;
  // Size 4 shows 8 units over 1334 pixels, or 166.75 pixels a unit. The camera looks at the
  // middle, so y = 4 lands at 667 + 667 = 1334.
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 4, 5}).y, 1334, 1e-2);
  EXPECT_NEAR(camera->WorldToScreenPoint({0, -4, 5}).y, 0, 1e-2);
  // The visible width follows from the aspect ratio: half of it is 4 * 750 / 1334, about 2.25
  // units, and that point falls on the right edge.
  EXPECT_NEAR(camera->WorldToScreenPoint({4 * 750.0f / 1334.0f, 0, 5}).x, 750, 1e-2);
}

TEST(CameraProjection, FieldOfViewIsTheVerticalAngleSeen) {
  testsupport::World world;
  Device::SetScreenSize(750, 1334);
  Camera* camera = MakeCamera("Camera");
  camera->fieldOfView = 90;  // the top edge at 45 degrees up: y = z
  // If the angle were taken as horizontal, this point would land near 667 + 375 = 1042 instead of
  // on the top edge.
  EXPECT_NEAR(camera->WorldToScreenPoint({0, 10, 10}).y, 1334, 1e-1);
}

}  // namespace
}  // namespace rendertest
