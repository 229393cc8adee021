// Meshes: the built-in primitives (closed, facing out, unit sized), mesh files, and damaged
// mesh files that are refused with a message naming the file.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/render/Mesh.h"

namespace rendertest {
namespace {

using namespace platform;

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The size is the full extent of the bounds along each axis. It is zero across a flat shape: y for
// the plane, z for the quad.
struct PrimitiveCase {
  const char* name;
  Vector3 size;
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasItsSizeAndEveryTriangleFacesTheWayItsNormalsPoint) {
  std::shared_ptr<const Mesh> mesh = Mesh::Primitive(GetParam().name);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh, Mesh::Primitive(GetParam().name));  // shared
  Vector3 size = mesh->BoundsMax() - mesh->BoundsMin();
  EXPECT_LT(Vector3::Distance(size, GetParam().size), 1e-3f);
  EXPECT_LT((mesh->BoundsMax() + mesh->BoundsMin()).Magnitude(), 1e-3f);  // centred
  const auto& v = mesh->Vertices();
  const auto& i = mesh->Indices();
  // Without this check an empty mesh would pass, since the loop below would never run.
  ASSERT_GT(i.size(), 0u);
  ASSERT_EQ(i.size() % 3, 0u);
  for (size_t t = 0; t < i.size(); t += 3) {
    // The cross product of two edges gives the side the corner order faces. Only its sign against
    // the summed corner normals matters, so neither is normalised. A triangle without area gives a
    // zero product and fails too.
    Vector3 face = Vector3::Cross(v[i[t + 1]].position - v[i[t]].position, v[i[t + 2]].position - v[i[t]].position);
    Vector3 normal = v[i[t]].normal + v[i[t + 1]].normal + v[i[t + 2]].normal;
    ASSERT_GT(Vector3::Dot(face, normal), 0) << "triangle " << t / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{"Cube", {1, 1, 1}}, PrimitiveCase{"Plane", {1, 0, 1}},
                                           PrimitiveCase{"Quad", {1, 1, 0}}, PrimitiveCase{"Cylinder", {1, 1, 1}},
                                           PrimitiveCase{"Cone", {1, 1, 1}}, PrimitiveCase{"Sphere", {1, 1, 1}},
                                           PrimitiveCase{"Capsule", {1, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The test above shows only that triangles and normals agree, and both could point inwards. For
// these convex shapes centred on the origin, an outward normal never points against its vertex's
// position. The plane and quad are left out because their positions lie in the surface, so the
// product would be zero whichever way they faced.
TEST(Mesh, ClosedPrimitivesFaceOutwards) {
  for (const char* name : {"Cube", "Sphere", "Capsule", "Cylinder", "Cone"}) {
    auto mesh = Mesh::Primitive(name);
    for (const Vertex& vertex : mesh->Vertices()) {
      // A vertex at the very centre has no outward direction to compare with.
      if (vertex.position.SqrMagnitude() > 1e-6f) {
        ASSERT_GE(Vector3::Dot(vertex.normal, vertex.position), -1e-4f) << name;
      }
    }
  }
}

TEST(Mesh, UnknownPrimitiveIsEmpty) { EXPECT_FALSE(Mesh::Primitive("Teapot")); }

TEST(MeshFile, ReadsPositionsColoursAndIndicesAndShadesFlatWithoutNormals) {
  auto mesh = Mesh::FromFile(Bytes(R"({"name": "Wedge",
    "positions": [0,0,0, 0,1,0, 1,0,0, 0,0,1],
    "colors": [1,0,0,1, 1,0,0,1, 0,1,0,1, 0,0,1,1],
    "indices": [0,1,2, 0,2,3]})"),
                             "Models/Wedge.mesh");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->Name(), "Wedge");
  EXPECT_EQ(mesh->TriangleCount(), 2u);
  // Four positions become 2 * 3 = 6 vertices, because a corner shared by two triangles needs a
  // different normal in each.
  ASSERT_EQ(mesh->Vertices().size(), 6u);  // faceted: every triangle its own corners
  Vector3 first = mesh->Vertices()[0].normal;
  EXPECT_EQ(first, mesh->Vertices()[1].normal);
  // The edges from the first corner are (0,1,0) and (1,0,0), and their cross product is (0,0,-1).
  // Swapping two indices would turn the normal round.
  EXPECT_LT(Vector3::Distance(first, {0, 0, -1}), 1e-5f);
  // Slot 2 holds the third corner of the first triangle, which is position 2, so its colour is the
  // third group of four numbers: green.
  EXPECT_EQ(mesh->Vertices()[2].color, Color(0, 1, 0, 1));
}

// Given normals mean that no corners need splitting, so the three vertices stay as they are. The
// file has no indices, and the vertices are then taken in order as 0, 1, 2.
TEST(MeshFile, KeepsGivenNormalsAndSharedVertices) {
  auto mesh = Mesh::FromFile(Bytes(R"({"positions": [0,0,0, 0,1,0, 1,0,0], "normals": [0,0,-2, 0,0,-1, 0,0,-1],
    "uvs": [0,0, 0,1, 1,0]})"),
                             "Tri.mesh");
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->Vertices().size(), 3u);
  // The file gives (0,0,-2) here, so this also shows that normals are brought to unit length on
  // loading.
  EXPECT_EQ(mesh->Vertices()[0].normal, Vector3(0, 0, -1));
  EXPECT_EQ(mesh->Vertices()[1].uv, Vector2(0, 1));
  EXPECT_EQ(mesh->Indices(), (std::vector<uint32_t>{0, 1, 2}));
}

// The complaint is a fragment to be found in the logged error, not the whole message.
struct DamagedCase {
  const char* name;
  const char* text;
  const char* complaint;
};

class DamagedMeshFileTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedMeshFileTest, IsRefusedWithTheFileAndTheFault) {
  // The capture has to exist before the load, or the error would be logged with nothing listening.
  LogCapture log;
  EXPECT_FALSE(Mesh::FromFile(Bytes(GetParam().text), "Models/Bad.mesh"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Models/Bad.mesh")) << "no error naming the file";
  EXPECT_TRUE(log.Contains(LogLevel::Error, GetParam().complaint)) << "no error about: " << GetParam().complaint;
}

// Apart from the broken JSON, each text is readable JSON with one fault to complain about. Three
// positions allow indices 0 to 2, so 3 is the first one past the end, while -1 is refused for not
// being a whole number. The names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedMeshFileTest,
    ::testing::Values(
        DamagedCase{"NotJson", "{positions", "not a JSON object"},
        DamagedCase{"NoPositions", R"({"indices": [0, 1, 2]})", "no \"positions\""},
        DamagedCase{"LoosePositions", R"({"positions": [0, 0, 0, 1]})", "groups of 3"},
        DamagedCase{"TextInPositions", R"({"positions": [0, "a", 0]})", "not a number"},
        DamagedCase{"IndexPastTheEnd", R"({"positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, 3]})",
                    "past the last vertex"},
        DamagedCase{"NegativeIndex", R"({"positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1, -1]})", "whole number"},
        DamagedCase{"HalfTriangle", R"({"positions": [0,0,0, 1,0,0, 0,1,0], "indices": [0, 1]})", "multiple of 3"},
        DamagedCase{"NormalsShort", R"({"positions": [0,0,0, 1,0,0, 0,1,0], "normals": [0,0,1]})",
                    "one entry per position"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rendertest
