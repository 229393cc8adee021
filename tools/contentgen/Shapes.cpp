// Corner lists of the convex shapes, in the shape's own space (centred on its origin).
#include "tools/contentgen/Shapes.h"

#include <cmath>
#include <stdexcept>

namespace contentgen {
namespace {

// Turns one shape of a description into triangles of a MeshData. AddShape reads placement and
// colour, then picks a builder by the member it finds; Box, Prism, Ball and Gem each return a
// Solid, which goes to AddConvex. That call gets the origin as its inside point, so a builder must
// keep its solid convex and around the origin. Bricks and checkers become many plain boxes through
// AddBlock, and a quad goes straight to the mesh.
constexpr float kPi = 3.14159265358979f;

// A face lists indices into corners, in order around its outline; the direction does not matter,
// as AddConvex turns the face outwards.
struct Solid {
  std::vector<Vector3> corners;
  std::vector<std::vector<int>> faces;
};

Solid Box(Vector3 s, float bevel) {
  Vector3 h = s * 0.5f;
  if (bevel <= 0) {
    Solid b;
    // The bits of i choose the sides: 1 is +x, 2 is +y, 4 is +z, so corner 5 is (+x, -y, +z).
    for (int i = 0; i < 8; ++i) b.corners.push_back({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    // The order is 0, 1, 3, 2 because 1 and 2 lie diagonally opposite; 0, 1, 2, 3 would cross
    // itself.
    b.faces = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    return b;
  }
  // A chamfered box: each corner of the box becomes three corners pulled in by the bevel.
  float e = std::min(bevel, std::min(h.x, std::min(h.y, h.z)) * 0.9f);
  // The limit of 0.9 of the smallest half size keeps the inner box from turning inside out: with
  // sides 1, 1, 0.2 and bevel 0.2, e is 0.09 and the half depth left is 0.01.
  Solid b;
  // Relies on the loop below pushing the x, y and z corners in that order: box corner 5 on its y
  // face is 16.
  auto index = [](int corner, int axis) { return corner * 3 + axis; };
  for (int i = 0; i < 8; ++i) {
    Vector3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
    Vector3 inner{sign.x * (h.x - e), sign.y * (h.y - e), sign.z * (h.z - e)};
    b.corners.push_back({sign.x * h.x, inner.y, inner.z});  // on the x face
    b.corners.push_back({inner.x, sign.y * h.y, inner.z});  // on the y face
    b.corners.push_back({inner.x, inner.y, sign.z * h.z});  // on the z face
  }
  // The six big faces.
  for (int axis = 0; axis < 3; ++axis) {
    int bit = 1 << axis;
    int a1 = 1 << ((axis + 1) % 3), a2 = 1 << ((axis + 2) % 3);
    // Walks round the four box corners on one side. For axis 0 and side 1 these are 1, 3, 7, 5,
    // giving indices 3, 9, 21, 15.
    for (int side : {0, bit})
      b.faces.push_back(
          {index(side, axis), index(side | a1, axis), index(side | a1 | a2, axis), index(side | a2, axis)});
  }
  // The twelve edge strips and the eight corner triangles.
  for (int i = 0; i < 8; ++i) {
    b.faces.push_back({index(i, 0), index(i, 1), index(i, 2)});
    for (int axis = 0; axis < 3; ++axis) {
      int j = i | (1 << axis);
      // An edge is met from both its ends; taking it only from the end whose bit is clear leaves
      // 12 strips of the 24 visits.
      if (j == i) continue;
      int f1 = (axis + 1) % 3, f2 = (axis + 2) % 3;
      b.faces.push_back({index(i, f1), index(j, f1), index(j, f2), index(i, f2)});
    }
  }
  return b;
}

Solid Prism(float bottomRadius, float topRadius, float height, int sides, bool pointed) {
  Solid p;
  float hy = height / 2;
  for (int i = 0; i < sides; ++i) {
    // The half step turns a flat side, not a corner, towards the axes when there are 4 sides. The
    // radius reaches the corners, so a 4-sided prism of radius 1 is about 1.41 wide.
    float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    p.corners.push_back({std::cos(a) * bottomRadius, -hy, std::sin(a) * bottomRadius});
  }
  std::vector<int> bottom;
  for (int i = 0; i < sides; ++i) bottom.push_back(i);
  p.faces.push_back(bottom);
  if (pointed) {
    p.corners.push_back({0, hy, 0});
    // The tip was pushed after the bottom ring, so its index is `sides`.
    for (int i = 0; i < sides; ++i) p.faces.push_back({i, (i + 1) % sides, sides});
    return p;
  }
  for (int i = 0; i < sides; ++i) {
    float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    p.corners.push_back({std::cos(a) * topRadius, hy, std::sin(a) * topRadius});
  }
  std::vector<int> top;
  for (int i = 0; i < sides; ++i) top.push_back(sides + i);
  p.faces.push_back(top);
  // The remainder closes the ring: with 8 sides, i = 7 gives 7, 0, 8, 15.
  for (int i = 0; i < sides; ++i) p.faces.push_back({i, (i + 1) % sides, sides + (i + 1) % sides, sides + i});
  return p;
}

Solid Ball(Vector3 size, int sides) {
  Solid s;
  // 8 sides give 4 rings, which means 3 circles of corners between two poles, 26 corners in all.
  // At least 2 are needed so that one circle is left for the caps to meet at.
  int rings = std::max(2, sides / 2);
  Vector3 r = size * 0.5f;
  s.corners.push_back({0, -r.y, 0});
  for (int ring = 1; ring < rings; ++ring) {
    float lat = -kPi / 2 + kPi * static_cast<float>(ring) / static_cast<float>(rings);
    for (int i = 0; i < sides; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
      s.corners.push_back({std::cos(lat) * std::cos(a) * r.x, std::sin(lat) * r.y, std::cos(lat) * std::sin(a) * r.z});
    }
  }
  int top = static_cast<int>(s.corners.size());
  s.corners.push_back({0, r.y, 0});
  // Circles count from 1 because corner 0 is the bottom pole. i may be one past the end: with 8
  // sides, at(2, 8) wraps to 9.
  auto at = [&](int ring, int i) { return 1 + (ring - 1) * sides + (i % sides); };
  for (int i = 0; i < sides; ++i) {
    s.faces.push_back({0, at(1, i), at(1, i + 1)});
    s.faces.push_back({top, at(rings - 1, i), at(rings - 1, i + 1)});
    for (int ring = 1; ring + 1 < rings; ++ring)
      s.faces.push_back({at(ring, i), at(ring, i + 1), at(ring + 1, i + 1), at(ring + 1, i)});
  }
  return s;
}

// A brilliant-like stone: a flat table on a short crown, a deep pavilion to the point.
Solid Gem(float diameter, float height, int sides) {
  // Table and point lie at 0.45 and -0.55 of the height, so they span exactly the height with the
  // origin between them.
  Solid g;
  float r = diameter / 2, girdleY = height * 0.2f, tableY = height * 0.45f, pointY = -height * 0.55f;
  for (int i = 0; i < sides; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(sides);
    g.corners.push_back({std::cos(a) * r, girdleY, std::sin(a) * r});
  }
  // Half a step on from the girdle, so each table corner sits over the middle of a girdle edge and
  // the crown closes with triangles alone.
  for (int i = 0; i < sides; ++i) {
    float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    g.corners.push_back({std::cos(a) * r * 0.55f, tableY, std::sin(a) * r * 0.55f});
  }
  int point = static_cast<int>(g.corners.size());
  g.corners.push_back({0, pointY, 0});
  std::vector<int> table;
  for (int i = 0; i < sides; ++i) table.push_back(sides + i);
  g.faces.push_back(table);
  for (int i = 0; i < sides; ++i) {
    int next = (i + 1) % sides;
    g.faces.push_back({i, next, sides + i});
    g.faces.push_back({next, sides + next, sides + i});
    g.faces.push_back({i, next, point});
  }
  return g;
}

// A wall of boxes in staggered rows (every other row shifted by half a brick, its ends cut), the
// colours taken in turn so neighbours differ.
void AddBricks(MeshData& mesh, const Json& desc, const Palette& palette, const Placement& place,
               const std::string& where);
// A board of cells in two colours, lying flat (x by z).
void AddChecker(MeshData& mesh, const Json& desc, const Palette& palette, const Placement& place,
                const std::string& where);

float Number(const Json& v, size_t i, const std::string& where) {
  if (!v.is_array() || v.size() <= i || !v[i].is_number())
    throw std::runtime_error(where + ": expected a list of numbers");
  return v[i].get<float>();
}

}  // namespace

// A missing member arrives as null and so gets the fallback, as does a list of another length.
Vector3 ReadVector(const Json& value, Vector3 fallback) {
  if (!value.is_array() || value.size() != 3) return fallback;
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

Color ParseColor(const Json& value, const Palette& palette, const std::string& where) {
  if (value.is_array() && value.size() >= 3)
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
            value.size() > 3 ? value[3].get<float>() : 1.0f};
  if (!value.is_string()) throw std::runtime_error(where + ": expected a colour");
  std::string text = value.get<std::string>();
  // Palette names come before hex, so a seven-letter name still works. ReadPalette passes an empty
  // palette, so its entries can't refer to one another.
  if (auto it = palette.find(text); it != palette.end()) return it->second;
  if (text.size() != 7 && text.size() != 9) throw std::runtime_error(where + ": no colour named '" + text + "'");
  // `at` counts from the start of the text, '#' included: "#FF8000" gives 1, about 0.502 and 0,
  // with alpha 1.
  auto channel = [&](size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
  return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

void AddShape(MeshData& mesh, const Json& shape, const Palette& palette, Vector3 stretch, const std::string& where) {
  Placement place;
  place.at = ReadVector(shape.value("at", Json()), {});
  place.rot = Quaternion::Euler(ReadVector(shape.value("rot", Json()), {}));
  place.stretch = stretch;
  Color color = ParseColor(shape.value("color", Json("#FFFFFF")), palette, where);
  int sides = shape.value("sides", 8);
  Solid solid;
  if (shape.contains("box")) {
    const Json& s = shape["box"];
    solid = Box({Number(s, 0, where), Number(s, 1, where), Number(s, 2, where)}, shape.value("bevel", 0.0f));
  } else if (shape.contains("cyl")) {
    // Sizes are diameters, "top" too, so they are halved here; without "top" the sides are
    // straight.
    float r = Number(shape["cyl"], 0, where) / 2;
    solid = Prism(r, shape.value("top", r * 2) / 2, Number(shape["cyl"], 1, where), sides, false);
  } else if (shape.contains("cone")) {
    float r = Number(shape["cone"], 0, where) / 2;
    // A cone with a positive "top" is cut off flat instead of ending in a tip.
    float top = shape.value("top", 0.0f) / 2;
    solid = Prism(r, top, Number(shape["cone"], 1, where), sides, top <= 0);
  } else if (shape.contains("ball")) {
    const Json& s = shape["ball"];
    solid = Ball({Number(s, 0, where), Number(s, 1, where), Number(s, 2, where)}, sides);
  } else if (shape.contains("gem")) {
    solid = Gem(Number(shape["gem"], 0, where), Number(shape["gem"], 1, where), sides);
  } else if (shape.contains("bricks")) {
    return AddBricks(mesh, shape["bricks"], palette, place, where);
  } else if (shape.contains("checker")) {
    return AddChecker(mesh, shape["checker"], palette, place, where);
  } else if (shape.contains("quad")) {
    mesh.AddQuad({Number(shape["quad"], 0, where), Number(shape["quad"], 1, where)}, color, place);
    return;
  } else {
    throw std::runtime_error(where + ": a shape needs one of box, cyl, cone, ball, gem, quad");
  }
  mesh.AddConvex(solid.corners, solid.faces, {}, color, place);
}

namespace {

std::vector<Color> Colors(const Json& desc, const Palette& palette, const std::string& where) {
  std::vector<Color> colors;
  for (const Json& c : desc.at("colors")) colors.push_back(ParseColor(c, palette, where));
  // Callers take a remainder by the number of colours, which must not be zero.
  if (colors.empty()) throw std::runtime_error(where + ": needs colours");
  return colors;
}

// A box from min to max corner, moved into place.
void AddBlock(MeshData& mesh, Vector3 min, Vector3 max, Color color, const Placement& place) {
  Solid box = Box(max - min, 0);
  Placement at = place;
  // Box is centred on its origin, so the block's centre is turned with the wall and added to its
  // position; rotation and stretch come along in the copy.
  at.at = place.at + place.rot * ((min + max) * 0.5f);
  mesh.AddConvex(box.corners, box.faces, {}, color, at);
}

void AddBricks(MeshData& mesh, const Json& desc, const Palette& palette, const Placement& place,
               const std::string& where) {
  Vector3 size = ReadVector(desc.at("size"), {});
  int rows = desc.at("rows").get<int>(), cols = desc.at("cols").get<int>();
  float gap = desc.value("gap", 0.03f);
  std::vector<Color> colors = Colors(desc, palette, where);
  float w = size.x / static_cast<float>(cols), h = size.y / static_cast<float>(rows);
  for (int r = 0; r < rows; ++r) {
    float shift = (r % 2) ? w / 2 : 0;
    // One column more than cols, for the shifted rows. With width 4 and 4 columns, an odd row runs
    // 0 to 0.5, then whole bricks, then 3.5 to 4.
    for (int c = 0; c <= cols; ++c) {
      float x0 = std::max(0.0f, static_cast<float>(c) * w - shift),
            x1 = std::min(size.x, static_cast<float>(c + 1) * w - shift);
      // Drops the extra column of even rows, which has no width left, but keeps the half bricks at
      // the ends.
      if (x1 - x0 < w * 0.25f) continue;
      // Half the gap comes off each side, so neighbours stand a full gap apart and the wall's rim
      // is inset by half of one.
      Vector3 min{x0 - size.x / 2 + gap / 2, static_cast<float>(r) * h - size.y / 2 + gap / 2, -size.z / 2};
      Vector3 max{x1 - size.x / 2 - gap / 2, static_cast<float>(r + 1) * h - size.y / 2 - gap / 2, size.z / 2};
      AddBlock(mesh, min, max, colors[static_cast<size_t>(r * 7 + c * 3) % colors.size()], place);
    }
  }
}

void AddChecker(MeshData& mesh, const Json& desc, const Palette& palette, const Placement& place,
                const std::string& where) {
  Vector3 size = ReadVector(desc.at("size"), {});
  int nx = desc.at("cells").at(0).get<int>(), nz = desc.at("cells").at(1).get<int>();
  std::vector<Color> colors = Colors(desc, palette, where);
  float cx = size.x / static_cast<float>(nx), cz = size.z / static_cast<float>(nz);
  for (int z = 0; z < nz; ++z)
    for (int x = 0; x < nx; ++x) {
      Vector3 min{static_cast<float>(x) * cx - size.x / 2, -size.y / 2, static_cast<float>(z) * cz - size.z / 2};
      // With two colours, cells (0,0) and (1,1) get the first, (1,0) and (0,1) the second. For
      // width 6 and 3 cells, x starts at -3 and steps by 2.
      AddBlock(mesh, min, min + Vector3{cx, size.y, cz}, colors[static_cast<size_t>(x + z) % colors.size()], place);
    }
}

}  // namespace

}  // namespace contentgen
