// Mesh renderers in the camera passes: own and shared materials, layers, and the order in which
// opaque, transparent and additive draws reach the backend.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "tests/support/World.h"

namespace rendertest {
namespace {

using namespace platform;

class MeshRendererTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the world already exists when the camera
  // object is created. From z = -10 the camera looks along +z, which makes the view depth of a
  // cube on its axis z + 10.
  MeshRendererTest() {
    SceneObject* o = SceneObject::Create("Camera");
    o->GetTransform().SetPosition({0, 0, -10});
    camera = o->AddComponent<Camera>();
  }
  // Puts a unit cube on the camera's axis. The material may be null, and several cubes may be
  // given the same one.
  MeshRenderer* MakeCube(const char* name, float z, std::shared_ptr<Material> material) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform().SetPosition({0, 0, z});
    o->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive("Cube"));
    MeshRenderer* r = o->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(material));
    return r;
  }
  testsupport::World world;
  Camera* camera = nullptr;
};

TEST_F(MeshRendererTest, GetMaterialCopiesTheSharedMaterialOnceForThisRendererOnly) {
  auto glass = Material::Create(BlendMode::Transparent);
  MeshRenderer* a = MakeCube("A", 0, glass);
  MeshRenderer* b = MakeCube("B", 1, glass);
  std::shared_ptr<Material> own = a->GetMaterial();
  EXPECT_NE(own, glass);
  EXPECT_EQ(a->GetMaterial(), own);  // copied on the first call only
  // The copy takes the place of the shared material in this renderer, so both getters now return
  // it.
  EXPECT_EQ(a->SharedMaterial(), own);
  EXPECT_EQ(own->Blend(), BlendMode::Transparent);
  // Recolouring the copy must leave the original white, which shows that the two hold separate
  // colours and not just separate pointers.
  own->SetColor(Color::Red());
  EXPECT_EQ(glass->GetColor(), Color::White());
  EXPECT_EQ(b->SharedMaterial(), glass);
  a->SetSharedMaterial(glass);
  EXPECT_NE(a->GetMaterial(), glass);  // sharing again: the next call copies again
}

TEST_F(MeshRendererTest, PassesSplitOpaqueFromBlendedAndSortBlendedFarToNearAdditiveLast) {
  auto solid = Material::Create();
  auto glass = Material::Create(BlendMode::Transparent);
  auto glow = Material::Create(BlendMode::Additive);
  MakeCube("Solid", 0, solid);
  MakeCube("NearGlass", 1, glass);
  // The glow is the farthest at depth 30, so sorting by distance alone would draw it first. It is
  // expected last, which shows that the blend mode outranks the depth.
  MakeCube("Glow", 20, glow);
  MakeCube("FarGlass", 10, glass);
  CameraPass pass = Renderer::Get().BuildPass(*camera);
  ASSERT_EQ(pass.opaque.size(), 1u);
  ASSERT_EQ(pass.transparent.size(), 3u);
  EXPECT_NEAR(pass.transparent[0].viewDepth, 20, 1e-3);  // far glass (z 10) first
  EXPECT_NEAR(pass.transparent[1].viewDepth, 11, 1e-3);
  // Compared as a raw pointer; the local shared pointer keeps the material alive while the pass is
  // examined.
  EXPECT_EQ(pass.transparent[2].material, glow.get());
}

TEST_F(MeshRendererTest, OpaqueDrawsGoNearToFarWhateverTheirMaterials) {
  auto red = Material::Create(BlendMode::Opaque, true, Color::Red());
  auto blue = Material::Create(BlendMode::Opaque, true, Color::Blue());
  // Odd z gets red and even z blue, so going near to far the materials alternate at every step.
  // Any grouping by material would break the depth order checked below.
  for (float z : {4.0f, 0.0f, 5.0f, 2.0f, 1.0f, 3.0f}) MakeCube("Cube", z, static_cast<int>(z) % 2 ? red : blue);
  CameraPass pass = Renderer::Get().BuildPass(*camera);
  ASSERT_EQ(pass.opaque.size(), 6u);
  for (size_t i = 1; i < pass.opaque.size(); ++i) EXPECT_LT(pass.opaque[i - 1].viewDepth, pass.opaque[i].viewDepth);
}

TEST_F(MeshRendererTest, CamerasSeeOnlyTheLayersInTheirMask) {
  MeshRenderer* world3d = MakeCube("Scenery", 0, nullptr);
  MeshRenderer* ui = MakeCube("Badge", 0, nullptr);
  ui->layer = Camera::kUiLayer;
  // A layer is a bit position in the mask; this clears the one UI bit and leaves the others set.
  // Both cubes share one place, so nothing but the layer tells them apart.
  camera->cullingMask = ~(1u << Camera::kUiLayer);
  CameraPass pass = Renderer::Get().BuildPass(*camera);
  ASSERT_EQ(pass.opaque.size(), 1u);
  EXPECT_NE(pass.opaque[0].material, nullptr);  // the default material stands in for none
  // With the scenery off, only the badge is left. An empty list proves that the single draw above
  // was not the badge's.
  world3d->GetSceneObject().SetActive(false);
  EXPECT_TRUE(Renderer::Get().BuildPass(*camera).opaque.empty());
}

TEST_F(MeshRendererTest, MeshesWhollyOutsideTheViewAreLeftOut) {
  struct Case {
    const char* name;
    Vector3 at;
    float scale;
    bool seen;
  };
  // Size counts as well as position: BigAndLeft is centred at x = -40, but at scale 70 it reaches
  // 35 units to the right, to x = -5. AtTheEdge spans y from 5.4 to 6.4 and is partly in view. The
  // expectations rest on the camera's default field of view and far plane, so changing those
  // defaults may change them.
  const Case cases[] = {
      {"Ahead", {0, 0, 0}, 1, true},
      {"Behind", {0, 0, -20}, 1, false},
      {"FarLeft", {-40, 0, 0}, 1, false},
      {"BigAndLeft", {-40, 0, 0}, 70, true},
      {"PastFarPlane", {0, 0, 2000}, 1, false},
      {"AtTheEdge", {0, 5.9f, 0}, 1, true},
  };
  for (const Case& c : cases) {
    MeshRenderer* r = MakeCube(c.name, 0, nullptr);
    r->GetTransform().SetPosition(c.at);
    r->GetTransform().SetLocalScale(Vector3::One() * c.scale);
    EXPECT_EQ(Renderer::Get().BuildPass(*camera).opaque.size(), c.seen ? 1u : 0u) << c.name;
    // The world lasts for the whole loop, so each cube is switched off after its check or it would
    // be counted in the next case.
    r->GetSceneObject().SetActive(false);
  }
}

TEST_F(MeshRendererTest, ThePassCarriesTheFirstLightAndTheCamerasSettings) {
  SceneObject* sun = SceneObject::Create("Sun");
  sun->GetTransform().SetEulerAngles({90, 0, 0});  // shining straight down
  sun->AddComponent<Light>()->intensity = 0.5f;
  camera->backgroundColor = Color::Green();
  camera->clearFlags = CameraClearFlags::Depth;
  CameraPass pass = Renderer::Get().BuildPass(*camera);
  EXPECT_TRUE(pass.light.enabled);
  EXPECT_LT(Vector3::Distance(pass.light.direction, Vector3::Down()), 1e-5f);
  EXPECT_FLOAT_EQ(pass.light.intensity, 0.5f);
  EXPECT_EQ(pass.clearColor, Color::Green());
  EXPECT_EQ(pass.clearFlags, CameraClearFlags::Depth);
  // This was the only light in the world, so the pass built afterwards has to report its light as
  // off.
  sun->SetActive(false);
  EXPECT_FALSE(Renderer::Get().BuildPass(*camera).light.enabled);
}

}  // namespace
}  // namespace rendertest
