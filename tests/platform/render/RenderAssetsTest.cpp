// The render room's assets and fields: PNG textures, mesh and material files through the
// resource store, and cameras, lights, meshes and materials set up from a template.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/assets/Template.h"
#include "platform/core/FileBytes.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngCodec.h"
#include "platform/render/Texture.h"
#include "tests/platform/assets/AssetsFixture.h"

namespace rendertest {
namespace {

using namespace platform;

// Writes small pictures, materials, meshes and templates into the fixture's data folder, then
// loads them back by name through the resource store. The files must be on disk before the load
// that names them, and a test that expects a fault starts its LogCapture before the step that
// should log it. Faults surface at three points: a bad header or bad text fails the load, damaged
// picture data shows when the pixels are read, and an unknown mesh name fails only when the
// template is instantiated. WritePng gives the picture tests one known image, which some of them
// then damage byte by byte.
class RenderAssetsTest : public assetstest::AssetsTest {
 protected:
  // A 2 x 2 picture: red bottom row, blue top row.
  void WritePng(const std::string& relative) {
    std::filesystem::path file = std::filesystem::path(DataFolder()) / "Resources" / relative;
    // `relative` may name subfolders such as "Doors", which must exist before the file can be
    // opened for writing.
    std::filesystem::create_directories(file.parent_path());
    // Four RGBA pixels, bottom row first: bytes 0 to 7 are the two red ones, bytes 8 to 15 the two
    // blue ones.
    std::vector<uint8_t> rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    // A failed ASSERT here returns from this helper only; the calling test runs on and fails at
    // its own load.
    ASSERT_TRUE(PngCodec::Write(file.string(), 2, 2, rgba));
  }
};

TEST_F(RenderAssetsTest, PngBecomesATextureWithItsBottomRowFirst) {
  WritePng("Doors/Crack1.png");
  // The store is asked without the extension, while the file was written with it; the texture's
  // own name also drops the folder.
  auto texture = Store().Load<Texture>("Doors/Crack1");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 2);
  EXPECT_EQ(texture->Name(), "Crack1");
  EXPECT_EQ(texture->Pixels()[0], 255);  // bottom-left is red
  EXPECT_EQ(texture->Pixels()[2], 0);
  // One row is 2 pixels of 4 bytes, so the top row starts at 8, and 2 more reaches its blue
  // channel.
  EXPECT_EQ(texture->Pixels()[8 + 2], 255);  // top-left is blue
}

// A run that draws nothing leaves the pixels undecoded until something asks for them.
TEST_F(RenderAssetsTest, DeferredPngKnowsItsSizeAndDecodesWhenItsPixelsAreAskedFor) {
  WritePng("Doors/Crack2.png");
  Texture::SetDeferFilePixels(true);
  auto texture = Store().Load<Texture>("Doors/Crack2");
  // The switch is static, shared by every texture. It goes back before the first ASSERT, since a
  // failed one leaves the test at once and would keep it on for the tests after.
  Texture::SetDeferFilePixels(false);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 2);
  EXPECT_EQ(texture->Height(), 2);
  ASSERT_EQ(texture->Pixels().size(), 16u);
  EXPECT_EQ(texture->Pixels()[0], 255);      // bottom-left is red
  EXPECT_EQ(texture->Pixels()[8 + 2], 255);  // top-left is blue
  std::vector<uint8_t> green = {0, 255, 0, 255};
  // New pixels may change the size: 2 x 2 becomes 1 x 1, so 4 bytes replace the 16.
  ASSERT_TRUE(texture->SetPixels(1, 1, green));
  EXPECT_EQ(texture->Pixels(), green);
}

// Drawn pictures are made on a worker as they load, and once the GL copy exists their pixels
// may leave memory: asked for again, they are made again from the file's bytes. Pixels set by
// code cannot be made again, so they stay.
TEST_F(RenderAssetsTest, APictureFromAFileMakesItsPixelsAheadAndAgainAfterTheyWereReleased) {
  WritePng("Doors/Crack3.png");
  auto texture = Store().Load<Texture>("Doors/Crack3");
  ASSERT_TRUE(texture);
  // A copy, so that there is something to compare with once the texture has let its own bytes go.
  const std::vector<uint8_t> first = texture->Pixels();
  ASSERT_EQ(first.size(), 16u);
  EXPECT_EQ(first[0], 255);  // bottom-left is red
  texture->ReleasePixels();
  EXPECT_EQ(texture->Pixels(), first);

  std::vector<uint8_t> green = {0, 255, 0, 255};
  ASSERT_TRUE(texture->SetPixels(1, 1, green));
  // The texture came from a file, but its pixels no longer do: making them again from Crack3.png
  // would bring back red and blue and lose the green.
  texture->ReleasePixels();
  EXPECT_EQ(texture->Pixels(), green);

  // With no file behind it at all, neither decoding ahead nor releasing may touch the pixels.
  auto made = Texture::FromPixels(1, 1, green);
  made->DecodeAhead();
  made->ReleasePixels();
  EXPECT_EQ(made->Pixels(), green);
}

TEST_F(RenderAssetsTest, APictureDamagedPastItsHeaderTurnsTransparentWithTheFaultLogged) {
  WritePng("Doors/Crack4.png");
  std::filesystem::path file = std::filesystem::path(DataFolder()) / "Resources/Doors/Crack4.png";
  std::vector<uint8_t> bytes = ReadFileBytes(file).value();
  // The closing IEND chunk takes 12 bytes, so cutting 20 also removes the last 8 bytes of the
  // chunk before it.
  bytes.resize(bytes.size() - 20);  // the picture's data cut short, its header whole
  // The stream is a temporary, closed at the end of this statement, so the shortened file is
  // complete on disk before the load.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  LogCapture log;
  auto texture = Store().Load<Texture>("Doors/Crack4");
  ASSERT_TRUE(texture);
  // The header still gives 2 x 2, so the size holds and all 2 * 2 * 4 = 16 bytes read as zero.
  EXPECT_EQ(texture->Pixels(), std::vector<uint8_t>(16, 0));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Crack4.png"));
}

TEST_F(RenderAssetsTest, APictureWhoseHeaderClaimsAHugeSizeIsRefused) {
  WritePng("Doors/Huge.png");
  std::filesystem::path file = std::filesystem::path(DataFolder()) / "Resources/Doors/Huge.png";
  std::vector<uint8_t> bytes = ReadFileBytes(file).value();
  // The header's width (big-endian, after the signature and the chunk's length and name): 1 000 000.
  const uint8_t width[] = {0x00, 0x0F, 0x42, 0x40};
  // The width starts at byte 16: 8 of signature, 4 of length, 4 of name. 0x000F4240 is 15 * 65536
  // + 66 * 256 + 64 = 1 000 000. The height after it stays 2.
  std::copy(std::begin(width), std::end(width), bytes.begin() + 16);
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  LogCapture log;
  // Unlike a picture cut short after its header, this one yields no texture at all.
  EXPECT_FALSE(Store().Load<Texture>("Doors/Huge"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Huge.png"));
}

TEST_F(RenderAssetsTest, DamagedPngIsRefusedWithItsName) {
  WriteResource("Doors/Broken.png", "not a picture at all");
  LogCapture log;
  EXPECT_FALSE(Store().Load<Texture>("Doors/Broken"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.png"));
}

TEST_F(RenderAssetsTest, MaterialFileReadsItsSettingsAndTheTextureBesideIt) {
  WritePng("Materials/Glass.png");
  // The texture is named relative to the material's own folder and with its extension, unlike the
  // names given to the store.
  WriteResource("Materials/Glass.mat", R"({"blend": "Transparent", "lit": false, "color": [1, 1, 1, 0.5],
    "colors": {"_TintColor": [0, 1, 0]}, "textures": {"_MainTex": "Glass.png"}})");
  auto material = Store().Load<Material>("Materials/Glass");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->Name(), "Glass");
  EXPECT_EQ(material->Blend(), BlendMode::Transparent);
  EXPECT_FALSE(material->Lit());
  EXPECT_EQ(material->GetColor(), Color(1, 1, 1, 0.5f));
  // The file gives three numbers for this color; the missing alpha becomes 1.
  EXPECT_EQ(material->GetColor("_TintColor"), Color(0, 1, 0, 1));
  ASSERT_TRUE(material->MainTexture());
  EXPECT_EQ(material->MainTexture()->Width(), 2);
}

TEST_F(RenderAssetsTest, MaterialFilesMayNotReachOutsideTheirFolder) {
  struct Case {
    const char* text;
    const char* complaint;
  };
  // Two paths that leave the folder, one upwards and one absolute, then a texture that is not
  // there, an unknown blend name, a color of two numbers, and JSON whose top level is an array.
  const Case cases[] = {
      {R"({"textures": {"_MainTex": "../Secret.png"}})", "outside the material's folder"},
      {R"({"textures": {"_MainTex": "/etc/passwd"}})", "outside the material's folder"},
      {R"({"textures": {"_MainTex": "Missing.png"}})", "is missing"},
      {R"({"blend": "Glowing"})", "\"blend\""},
      {R"({"color": [1, 1]})", "\"color\""},
      {R"([1, 2])", "not a JSON object"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Names run from Bad0 to Bad5, so no case can load the file of an earlier one.
    std::string name = "Materials/Bad" + std::to_string(n++);
    WriteResource(name + ".mat", c.text);
    // A capture for each case, so that a complaint is looked for among that case's own messages.
    LogCapture log;
    EXPECT_FALSE(Store().Load<Material>(name)) << c.text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.complaint)) << c.text;
  }
}

TEST_F(RenderAssetsTest, MeshFileLoadsThroughTheStore) {
  // Nine numbers are three corners; with no index list given, they form one triangle in the order
  // written.
  WriteResource("Models/Tri.mesh", R"({"positions": [0,0,0, 0,1,0, 1,0,0]})");
  auto mesh = Store().Load<Mesh>("Models/Tri");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->TriangleCount(), 1u);
}

TEST_F(RenderAssetsTest, TemplateSetsUpCameraLightMeshAndMaterials) {
  WritePng("Doors/Crack1.png");
  WriteResource("Materials/Wood.mat", R"({"color": [0.6, 0.4, 0.2]})");
  // Covers both ways to give a material: the door names an asset, while "broke" spells its
  // material out in place, with a texture asset inside it.
  WriteResource("Env/Door.json", R"({"name": "Door", "components": [
      {"type": "MeshFilter", "mesh": "Cube"},
      {"type": "MeshRenderer", "material": {"asset": "Materials/Wood"}}],
    "children": [
      {"name": "broke", "components": [{"type": "MeshFilter", "mesh": "Quad"},
        {"type": "MeshRenderer", "layer": 3, "material": {"blend": "Transparent", "lit": false,
          "color": [1, 1, 1, 0.8], "textures": {"_MainTex": {"asset": "Doors/Crack1"}}}}]},
      {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 50,
        "backgroundColor": [0.2, 0.3, 0.4], "clearFlags": "Depth", "depth": 2, "rect": [0, 0, 1, 0.5]}]},
      {"name": "Sun", "components": [{"type": "Light", "color": [1, 0.9, 0.8], "intensity": 1.2}]}]})");
  auto door = Store().Load<Template>("Env/Door");
  ASSERT_TRUE(door);
  SceneObject* a = door->Instantiate();
  // The second instance is there to show what two copies of one template share.
  SceneObject* b = door->Instantiate();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->GetComponent<MeshFilter>()->GetMesh(), Mesh::Primitive("Cube"));
  MeshRenderer* ra = a->GetComponent<MeshRenderer>();
  MeshRenderer* rb = b->GetComponent<MeshRenderer>();
  // Checked first, because two missing materials would also compare equal below.
  ASSERT_TRUE(ra->SharedMaterial());
  EXPECT_EQ(ra->SharedMaterial(), rb->SharedMaterial());  // one material asset, shared
  EXPECT_EQ(ra->SharedMaterial()->GetColor(), Color(0.6f, 0.4f, 0.2f, 1));

  MeshRenderer* overlay = a->GetTransform().Find("broke")->GetSceneObject().GetComponent<MeshRenderer>();
  EXPECT_EQ(overlay->layer, 3);
  EXPECT_EQ(overlay->SharedMaterial()->Blend(), BlendMode::Transparent);
  // The same texture object, not an equal one: a reference inside a template and a direct load
  // meet in the store.
  EXPECT_EQ(overlay->SharedMaterial()->MainTexture(), Store().Load<Texture>("Doors/Crack1"));

  // Both instances carry a camera tagged MainCamera; the checks below hold for either, since both
  // come from the same template.
  Camera* camera = Camera::Main();
  ASSERT_TRUE(camera);
  EXPECT_EQ(camera->GetSceneObject().Name(), "Camera");
  EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
  EXPECT_EQ(camera->clearFlags, CameraClearFlags::Depth);
  EXPECT_FLOAT_EQ(camera->depth, 2);
  EXPECT_EQ(camera->rect, Rect(0, 0, 1, 0.5f));
  // The light sits on the child "Sun", not on the door itself, so the search has to go down.
  Light* sun = a->GetComponentInChildren<Light>();
  ASSERT_TRUE(sun);
  EXPECT_FLOAT_EQ(sun->intensity, 1.2f);
}

TEST_F(RenderAssetsTest, UnknownPrimitiveNameFailsTheTemplate) {
  WriteResource("Env/Odd.json", R"({"name": "Odd", "components": [{"type": "MeshFilter", "mesh": "Teapot"}]})");
  LogCapture log;
  auto odd = Store().Load<Template>("Env/Odd");
  // The load passes although the mesh name is unknown; the name is only looked up when an object
  // is made, which then gives null and logs it.
  ASSERT_TRUE(odd);
  EXPECT_FALSE(odd->Instantiate());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Teapot"));
}

}  // namespace
}  // namespace rendertest
