// The backend's draw profile in a real window: what each material and each panel shaded, as the
// debug view's pixel page and the frame benchmark read it.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "tests/platform/ui/UiTestTree.h"
#include "tests/platform/window/WindowFixture.h"

namespace windowtest {
namespace {

using namespace platform;

// Builds small scenes of cubes and a canvas panel, draws frames with profiling switched on, and
// looks up rows of the backend's profile by pass and label. The camera sits at z = -5 with the
// cubes near the origin, so a smaller z is nearer. Profiling has to be on before the frame that is
// to be measured. The checks compare fragment counts with the screen's pixels and with each other,
// so they hold for different window sizes.
void MakeCamera() {
  SceneObject* o = SceneObject::Create("Main Camera");
  o->SetTag(Camera::kMainCameraTag);
  o->GetTransform().SetPosition({0, 0, -5});
  o->AddComponent<Camera>();
}

// Each cube gets a material of its own, named after the argument, because the profile labels scene
// rows "material / mesh", as in "Box / Cube".
void MakeCube(const std::string& material, Vector3 at, float size) {
  SceneObject* o = SceneObject::Create(material);
  o->GetTransform().SetPosition(at);
  o->GetTransform().SetLocalScale({size, size, size});
  o->AddComponent<MeshFilter>()->SetMesh(Mesh::Primitive("Cube"));
  auto m = Material::Create(BlendMode::Opaque, false, Color::Red());
  m->SetName(material);
  o->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
}

// Returns the first matching row, or null if there is none. The pointer leads into the profile's
// own rows, so it must not be used once they are replaced.
const DrawCost* Find(const FrameProfile& profile, const std::string& pass, const std::string& label) {
  for (const DrawCost& row : profile.rows)
    if (row.pass == pass && row.label == label) return &row;
  return nullptr;
}

TEST_F(WindowTest, TheProfileCountsTheFragmentsEachMaterialAndPanelShades) {
  MakeCamera();
  MakeCube("Box", {0, 0, 0}, 1);
  Canvas* canvas = uitest::MakeCanvas();
  RectTransform* layer = uitest::Rect("Normal", &canvas->Rectangle(), {0, 0}, {750, 1334});
  // Centred at -187.5 and 375 wide, it spans -375 to 0, the left half of the 750 wide canvas,
  // hence the 0.5 of the pixels expected below.
  uitest::MakeImage("HalfPanel", layer, {-187.5f, 0}, {375, 1334})->SetColor({0, 0, 1, 0.5f});
  RenderBackend& backend = Renderer::Get().Backend();
  app->Frame();
  EXPECT_TRUE(backend.LastProfile().rows.empty()) << "nothing is measured unless asked";

  backend.SetProfiling(true);
  app->Frame();
  const FrameProfile& profile = backend.LastProfile();
  double pixels = static_cast<double>(profile.screenPixels);
  ASSERT_DOUBLE_EQ(pixels, app->ScreenArea().width * app->ScreenArea().height);
  const DrawCost* panel = Find(profile, "canvas", "Normal/HalfPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->drawCalls, 1u);
  EXPECT_EQ(panel->triangles, 2u);
  EXPECT_NEAR(static_cast<double>(panel->fragments) / pixels, 0.5, 0.01);
  const DrawCost* box = Find(profile, "scene", "Box / Cube");
  ASSERT_NE(box, nullptr);
  // Six faces of two triangles each.
  EXPECT_EQ(box->triangles, 12u);
  EXPECT_GT(box->fragments, 0u);
  EXPECT_LT(box->fragments, panel->fragments);
  // The box and the panel are all that is drawn, so overdraw is their fragments together over the
  // screen's pixels.
  EXPECT_NEAR(profile.Overdraw(), static_cast<double>(panel->fragments + box->fragments) / pixels, 1e-9);

  backend.SetProfiling(false);
  // Two unmeasured frames: a count that went on adding up, or was cleared, would show in the row
  // read next.
  app->Frame();
  app->Frame();
  EXPECT_EQ(Find(backend.LastProfile(), "canvas", "Normal/HalfPanel")->drawCalls, 1u)
      << "the last measured frame stays readable, not summed over";
}

// Opaque draws go near to far whatever their materials, so a box hidden behind a wall shades
// nothing, though its material came first.
TEST_F(WindowTest, AnOpaqueBoxHiddenBehindAWallShadesNoFragment) {
  MakeCamera();
  // Its front face is 9.5 from the camera and 0.5 to each side; the wall's is 3 away and 2 to each
  // side, so the wall covers it completely.
  MakeCube("Hidden", {0, 0, 5}, 1);
  MakeCube("Wall", {0, 0, 0}, 4);
  RenderBackend& backend = Renderer::Get().Backend();
  backend.SetProfiling(true);
  app->Frame();
  const FrameProfile& profile = backend.LastProfile();
  const DrawCost* hidden = Find(profile, "scene", "Hidden / Cube");
  const DrawCost* wall = Find(profile, "scene", "Wall / Cube");
  // The row must exist even at zero fragments: the box was drawn, and the depth test turned its
  // pixels away.
  ASSERT_NE(hidden, nullptr);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(hidden->fragments, 0u);
  // Shows that the wall did reach the screen, so the hidden box's zero does not come from an empty
  // frame.
  EXPECT_GT(wall->fragments, profile.screenPixels / 10);
}

}  // namespace
}  // namespace windowtest
