// A plain colour over the whole screen, as a canvas draws a panel's dim: folded into the 3D
// scene's shading it must look as the layer it stands for, and an opaque one leaves the scene out.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Renderer2D.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/platform/window/WindowFixture.h"

namespace windowtest {
namespace {

using namespace platform;

const Color kDim{0.05f, 0.08f, 0.2f, 0.5f};

void MakeScene(bool withAdditive) {
  SceneObject* eye = SceneObject::Create("Main Camera");
  eye->SetTag(Camera::kMainCameraTag);
  eye->GetTransform().SetPosition({0, 0, -5});
  eye->AddComponent<Camera>()->backgroundColor = {0.4f, 0.7f, 0.9f, 1};
  SceneObject* sun = SceneObject::Create("Sun");
  sun->GetTransform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>()->intensity = 1.6f;  // lit faces come out brighter than white
  auto add = [](Vector3 at, float size, std::shared_ptr<Material> material) {
    SceneObject* o = SceneObject::Create("Box");
    o->GetTransform().SetPosition(at);
    o->GetTransform().SetEulerAngles({20, 30, 0});
    o->GetTransform().SetLocalScale({size, size, size});
    o->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive("Cube"));
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
  };
  add({-0.8f, 0, 1}, 2, Material::Create(BlendMode::Opaque, true, {0.9f, 0.7f, 0.3f, 1}));
  add({0.8f, 0, -1}, 1.5f, Material::Create(BlendMode::Transparent, true, {0.3f, 0.9f, 0.4f, 0.5f}));
  if (withAdditive)
    add({-0.5f, 0.3f, -2}, 0.8f, Material::Create(BlendMode::Additive, false, {0.8f, 0.3f, 0.1f, 0.7f}));
}

int LargestDifference(const FrameImage& a, const FrameImage& b) {
  int largest = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i)
    if (i % 4 != 3) largest = std::max(largest, std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i])));
  return largest;
}

bool HasScene(const FrameProfile& profile) {
  for (const DrawCost& row : profile.rows)
    if (row.pass == "scene") return true;
  return false;
}

class ScreenOverlayTest : public WindowTest, public ::testing::WithParamInterface<bool> {};

// With additive light in the scene (it saturates over bright pixels, which a fold cannot follow)
// the dim stays a layer: the same picture either way.
TEST_P(ScreenOverlayTest, ADimFoldedIntoTheSceneLooksAsTheLayerItStandsForAndAnOpaqueScreenLeavesTheSceneOut) {
  bool withAdditive = GetParam();
  MakeScene(withAdditive);
  Rect area = app->ScreenArea();
  // The dim as a quad of its own, drawn over the scene as any layer is.
  bool asLayer = true;
  app->GetEngine().AddStage(FrameStage::Render, 60, [&] {
    if (!asLayer) return;
    Quad2D q;
    q.corners = {Vector2{0, 0}, Vector2{0, area.height}, Vector2{area.width, area.height}, Vector2{area.width, 0}};
    q.color = kDim;
    Renderer2D::Get().Submit(q);
  });
  std::optional<FrameImage> layered = app->FrameAndCapture();
  ASSERT_TRUE(layered);

  asLayer = false;
  Canvas* canvas = uitest::MakeCanvas();
  Image* dim = uitest::MakeImage("Dim", &canvas->Rectangle(), {0, 0}, {750, 1334});
  dim->SetColor(kDim);
  RenderBackend& backend = Renderer::Get().Backend();
  backend.SetProfiling(true);
  std::optional<FrameImage> folded = app->FrameAndCapture();
  ASSERT_TRUE(folded);
  EXPECT_LE(LargestDifference(*layered, *folded), 1) << "the same picture, to the rounding of a pixel";
  EXPECT_TRUE(HasScene(backend.LastProfile()));
  double canvasShare = static_cast<double>(backend.LastProfile().FragmentsOf("canvas")) /
                       static_cast<double>(backend.LastProfile().screenPixels);
  EXPECT_NEAR(canvasShare, withAdditive ? 1.0 : 0.0, 0.01) << "the dim as a layer of its own, or folded";

  dim->SetColor({0.2f, 0.3f, 0.4f, 1});
  std::optional<FrameImage> covered = app->FrameAndCapture();
  ASSERT_TRUE(covered);
  EXPECT_FALSE(HasScene(backend.LastProfile())) << "nothing of the scene shows";
  EXPECT_EQ(backend.LastProfile().Fragments(), 0u);
  for (auto [x, y] :
       {std::pair{0, 0}, {covered->width / 2, covered->height / 2}, {covered->width - 1, covered->height - 1}})
    EXPECT_TRUE(Near(At(*covered, x, y), {0.2f, 0.3f, 0.4f, 1}, 1)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenOverlayTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "WithAdditiveLight" : "Plain"; });

}  // namespace
}  // namespace windowtest
