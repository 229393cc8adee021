// Triangles wound the way the renderer expects: the cross product of the first two edges points
// to the face's front.
#include "tools/contentgen/MeshData.h"

namespace contentgen {

// Collects shapes into shared vertex and index arrays and writes them out as mesh JSON. Both Add
// methods place the corners first and settle the winding afterwards from the placed points, so a
// mirroring stretch cannot turn a face inside out. Positions, colours and texture coordinates grow
// together, one entry per vertex.
void MeshData::AddConvex(const std::vector<Vector3>& corners, const std::vector<std::vector<int>>& faces,
                         Vector3 inside, Color color, const Placement& where) {
  // Faces count corners from zero within their shape; after a shape of 8 corners, corner 3 of the
  // next is vertex 11.
  uint32_t base = static_cast<uint32_t>(positions_.size());
  for (Vector3 c : corners) {
    positions_.push_back(where.Apply(c));
    colors_.push_back(color);
    uvs_.push_back({0, 0});
  }
  Vector3 centre = where.Apply(inside);
  for (const std::vector<int>& face : faces) {
    // Splits the face into a fan around its first corner: four corners give 0, 1, 2 and 0, 2, 3.
    for (size_t k = 1; k + 1 < face.size(); ++k) {
      uint32_t a = base + static_cast<uint32_t>(face[0]);
      uint32_t b = base + static_cast<uint32_t>(face[k]);
      uint32_t c = base + static_cast<uint32_t>(face[k + 1]);
      Vector3 pa = positions_[a], pb = positions_[b], pc = positions_[c];
      Vector3 normal = Vector3::Cross(pb - pa, pc - pa);
      // A triangle with almost no area has no usable normal to orient it by.
      if (normal.SqrMagnitude() < 1e-14f) continue;
      // A normal pointing towards the inside point means the winding is reversed; swapping two
      // corners flips it.
      if (Vector3::Dot(normal, (pa + pb + pc) * (1.0f / 3.0f) - centre) < 0) std::swap(b, c);
      indices_.insert(indices_.end(), {a, b, c});
    }
  }
}

void MeshData::AddQuad(Vector2 size, Color color, const Placement& where) {
  uint32_t base = static_cast<uint32_t>(positions_.size());
  float hx = size.x / 2, hy = size.y / 2;
  const Vector3 corners[4] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
  const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) {
    positions_.push_back(where.Apply(corners[i]));
    colors_.push_back(color);
    uvs_.push_back(uvs[i]);
  }
  // One quad makes ToJson write coordinates for the whole mesh, with 0, 0 for the convex shapes'
  // vertices.
  hasUvs_ = true;
  // Faces -z, as the engine's own quad: the side a role walking up the road sees.
  Vector3 front = where.rot * Vector3{0, 0, -1};
  Vector3 pa = positions_[base], pb = positions_[base + 1], pc = positions_[base + 2];
  // For an unturned 2 by 2 quad the cross product is (0, 0, 4), against the front, so the reversed
  // order is used.
  bool forward = Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), front) > 0;
  if (forward)
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  else
    indices_.insert(indices_.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

Json MeshData::ToJson(const std::string& name) const {
  Json positions = Json::array(), colors = Json::array(), uvs = Json::array(), indices = Json::array();
  for (Vector3 p : positions_) positions.insert(positions.end(), {Round4(p.x), Round4(p.y), Round4(p.z)});
  for (Color c : colors_) colors.insert(colors.end(), {Round4(c.r), Round4(c.g), Round4(c.b), Round4(c.a)});
  for (Vector2 uv : uvs_) uvs.insert(uvs.end(), {Round4(uv.x), Round4(uv.y)});
  for (uint32_t i : indices_) indices.push_back(i);
  Json mesh = {{"name", name}, {"positions", positions}, {"colors", colors}};
  if (hasUvs_) mesh["uvs"] = uvs;
  mesh["indices"] = indices;
  return mesh;
}

}  // namespace contentgen
