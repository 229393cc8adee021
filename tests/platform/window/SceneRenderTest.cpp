// A lit scene drawn in a real window: the clear colour around, the cube's colour in the middle.
#include <gtest/gtest.h>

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

void MakeLight() {
  SceneObject* o = SceneObject::Create("Sun");
  o->GetTransform().SetEulerAngles({50, -30, 0});
  o->AddComponent<Light>();
}

TEST_F(WindowTest, LitCubeShowsItsColourInTheMiddleAndTheClearColourAtTheCorners) {
  MakeCamera();
  MakeLight();
  MakeCube({0, 0, 0}, kCubeRed);
  app->Frame();
  std::optional<FrameImage> image = app->FrameAndCapture();
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, static_cast<int>(app->ScreenArea().width));
  int w = image->width, h = image->height;
  for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
    EXPECT_TRUE(Near(At(*image, x, y), kClear)) << "corner " << x << "," << y;
  Pixel centre = At(*image, w / 2, h / 2);
  EXPECT_GT(centre.r, 60);
  EXPECT_GT(centre.r, 3 * centre.g);
  EXPECT_GT(centre.r, 3 * centre.b);
  PngCodec::Write("/tmp/h6-cube.png", image->width, image->height, image->rgba);
}

}  // namespace
}  // namespace windowtest
