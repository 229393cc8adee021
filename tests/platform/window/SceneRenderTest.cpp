// A lit scene drawn in a real window: the clear colour around, the cube's colour in the middle.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngCodec.h"
#include "tests/platform/window/WindowFixture.h"

namespace windowtest {
namespace {

using namespace platform;

// Draws small scenes in the fixture's window and checks single pixels of a captured frame. The
// helpers build the camera, a cube, a light and a particle system, and each test runs frames
// before it captures one. Sample points away from the centre come from the camera's own
// projection, so they follow the size of the game screen. Pixels with nothing in front of them
// must show the clear colour.
const Color kClear{0.1f, 0.2f, 0.3f, 1};
const Color kCubeRed{0.9f, 0.1f, 0.1f, 1};

Camera* MakeCamera() {
  SceneObject* o = SceneObject::Create("Main Camera");
  o->SetTag("MainCamera");
  o->GetTransform().SetPosition({0, 0, -5});
  Camera* c = o->AddComponent<Camera>();
  c->backgroundColor = kClear;
  return c;
}

MeshRenderer* MakeCube(Vector3 at, Color color) {
  SceneObject* o = SceneObject::Create("Cube");
  o->GetTransform().SetPosition(at);
  o->GetTransform().SetEulerAngles({20, 30, 0});
  o->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive("Cube"));
  MeshRenderer* r = o->AddComponent<MeshRenderer>();
  r->SetSharedMaterial(Material::Create(BlendMode::Opaque, true, color));
  return r;
}

ParticleSystem* MakeSparks(Vector3 at) {
  SceneObject* o = SceneObject::Create("Sparks");
  o->GetTransform().SetPosition(at);
  // Kept inactive while the fields are filled in, so that the system first wakes with its final
  // settings.
  o->SetActive(false);
  ParticleSystem* p = o->AddComponent<ParticleSystem>();
  p->emission.rateOverTimeMultiplier = 600;
  p->startLifetime = 2;
  // With no speed the sparks stay in their box, where the test samples them.
  p->startSpeed = 0;
  p->startSize = 0.4f;
  p->startColor = {1, 0.9f, 0.2f, 1};
  p->shape.shapeType = ParticleShapeType::Box;
  p->shape.scale = {1, 1, 0.1f};
  o->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(Material::Create(BlendMode::Additive, false));
  o->SetActive(true);
  return p;
}

void MakeLight() {
  SceneObject* o = SceneObject::Create("Sun");
  o->GetTransform().SetEulerAngles({50, -30, 0});
  o->AddComponent<Light>();
}

TEST_F(WindowTest, LitCubeAndParticlesShowOnTheClearColour) {
  Camera* camera = MakeCamera();
  MakeLight();
  MakeCube({0, 0, 0}, kCubeRed);
  ParticleSystem* sparks = MakeSparks({0, 2.2f, 0});
  // Time for the sparks to gather: at 600 a second, 50 of them take about 0.08 s, and with a life
  // of 2 s the first are still there.
  for (int i = 0; i < 10; ++i) app->Frame();
  ASSERT_GT(sparks->ParticleCount(), 50u);
  std::optional<FrameImage> image = app->FrameAndCapture();
  ASSERT_TRUE(image);
  // The captured image covers the game screen without the window's bars, so screen points can
  // index it directly.
  ASSERT_EQ(image->width, static_cast<int>(app->ScreenArea().width));
  int w = image->width, h = image->height;
  for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
    EXPECT_TRUE(Near(At(*image, x, y), kClear)) << "corner " << x << "," << y;
  Pixel centre = At(*image, w / 2, h / 2);
  EXPECT_GT(centre.r, 60);
  // Lighting changes the shade, so only the balance of the channels is checked. The cube's own
  // colour has nine times as much red as green or blue, which leaves room for the light.
  EXPECT_GT(centre.r, 3 * centre.g);
  EXPECT_GT(centre.r, 3 * centre.b);
  Vector3 sparkScreen = camera->WorldToScreenPoint({0, 2.2f, 0});
  int sx = static_cast<int>(sparkScreen.x), sy = static_cast<int>(sparkScreen.y);
  // The projected point is used as it is, with no flip of y, so the image rows and the screen
  // points must count from the same edge.
  Pixel spark = At(*image, sx, sy);
  EXPECT_GT(spark.r, 200) << "no sparks drawn above the cube";
  EXPECT_GT(spark.g, 180);
  // With the variable set to a folder, the picture is kept there for a look by eye.
  if (const char* keep = std::getenv("DR_KEEP_SCREENSHOTS"))
    PngCodec::Write(std::string(keep) + "/scene.png", image->width, image->height, image->rgba);
}

TEST_F(WindowTest, QuadsFacingAwayAreNotDrawn) {
  MakeCamera();
  SceneObject* front = SceneObject::Create("Front");
  front->GetTransform().SetPosition({-1, 0, 0});
  SceneObject* back = SceneObject::Create("Back");
  back->GetTransform().SetPosition({1, 0, 0});
  // Half a turn about the vertical axis is all that sets this quad apart, since the loop below
  // gives both the same mesh and an equal material.
  back->GetTransform().SetEulerAngles({0, 180, 0});
  for (SceneObject* o : {front, back}) {
    o->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive("Quad"));
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(BlendMode::Opaque, false, Color::White()));
  }
  app->Frame();
  std::optional<FrameImage> image = app->FrameAndCapture();
  ASSERT_TRUE(image);
  Camera* camera = Camera::Main();
  Vector3 f = camera->WorldToScreenPoint({-1, 0, 0}), b = camera->WorldToScreenPoint({1, 0, 0});
  EXPECT_TRUE(Near(At(*image, static_cast<int>(f.x), static_cast<int>(f.y)), Color::White()));
  // The middle of the turned quad: the clear colour here means its back was skipped.
  EXPECT_TRUE(Near(At(*image, static_cast<int>(b.x), static_cast<int>(b.y)), kClear));
}

}  // namespace
}  // namespace windowtest
