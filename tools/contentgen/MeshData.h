// A low-poly mesh being built from shapes: positions, vertex colours, optional texture
// coordinates and triangles facing outwards. Written as the engine's .mesh file, without
// normals, so every face is shaded flat.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "tools/contentgen/Json.h"

namespace contentgen {

using platform::Color;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

// Where a shape goes: turned, then moved, then the whole stretched per axis (body proportions).
struct Placement {
  Vector3 at;
  Quaternion rot = Quaternion::Identity();
  Vector3 stretch{1, 1, 1};
  Vector3 Apply(Vector3 p) const { return Vector3::Scale(rot * p + at, stretch); }
};

class MeshData {
 public:
  // Adds a convex polygon soup: the corners, and faces as corner lists wound either way; each
  // face is turned to face away from `inside`.
  void AddConvex(const std::vector<Vector3>& corners, const std::vector<std::vector<int>>& faces, Vector3 inside,
                 Color color, const Placement& where);
  // A flat rectangle with texture coordinates 0..1 (the one textured shape).
  void AddQuad(Vector2 size, Color color, const Placement& where);

  size_t Triangles() const { return indices_.size() / 3; }
  bool Empty() const { return indices_.empty(); }
  Json ToJson(const std::string& name) const;

 private:
  std::vector<Vector3> positions_;
  std::vector<Color> colors_;
  std::vector<Vector2> uvs_;
  std::vector<uint32_t> indices_;
  bool hasUvs_ = false;
};

}  // namespace contentgen
