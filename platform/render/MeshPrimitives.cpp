// Procedural primitives. Triangles run clockwise seen from the front, as the backends expect
// in this left-handed world; the builder orients every triangle by its vertices' normals.
#include "platform/render/MeshPrimitives.h"

#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "platform/math/Mathf.h"
#include "platform/render/Mesh.h"

namespace platform::MeshPrimitives {
namespace {

// Low-poly like the rest of the art, and cheap for software rasterisers: triangles, not pixels,
// are what a frame of many small round things costs there.
constexpr int kSegments = 12;  // around the axis of round shapes
constexpr int kRings = 6;      // from pole to pole of a sphere

class Builder {
 public:
  uint32_t Add(Vector3 position, Vector3 normal, Vector2 uv) {
    vertices_.push_back({position, normal.Normalized(), uv, Color::White()});
    return static_cast<uint32_t>(vertices_.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &va = vertices_[a], &vb = vertices_[b], &vc = vertices_[c];
    Vector3 face = Vector3::Cross(vb.position - va.position, vc.position - va.position);
    if (face.SqrMagnitude() < 1e-12f) return;  // the pole of a sphere
    Vector3 normal = va.normal + vb.normal + vc.normal;
    if (Vector3::Dot(face, normal) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
  }
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A flat face with corners origin, origin + u, origin + u + v, origin + v.
  void Face(Vector3 origin, Vector3 u, Vector3 v, Vector3 normal) {
    uint32_t a = Add(origin, normal, {0, 0}), b = Add(origin + u, normal, {1, 0});
    uint32_t c = Add(origin + u + v, normal, {1, 1}), d = Add(origin + v, normal, {0, 1});
    Quad(a, b, c, d);
  }
  // A disc of `radius` at height y facing `normalY` (+1 up, -1 down).
  void Disc(float y, float radius, float normalY) {
    Vector3 n{0, normalY, 0};
    uint32_t centre = Add({0, y, 0}, n, {0.5f, 0.5f});
    for (int i = 0; i <= kSegments; ++i) {
      float a = 2 * Mathf::PI * i / kSegments;
      float c = std::cos(a), s = std::sin(a);
      uint32_t index = Add({c * radius, y, s * radius}, n, {0.5f + c * 0.5f, 0.5f + s * 0.5f});
      if (i > 0) Triangle(centre, index - 1, index);
    }
  }
  // A surface of revolution about y through the profile points (radius, height) with their normals.
  void Lathe(const std::vector<Vector2>& profile, const std::vector<Vector2>& normals, const std::vector<float>& v) {
    size_t rows = profile.size();
    uint32_t start = static_cast<uint32_t>(vertices_.size());
    for (size_t r = 0; r < rows; ++r)
      for (int i = 0; i <= kSegments; ++i) {
        float a = 2 * Mathf::PI * i / kSegments;
        float c = std::cos(a), s = std::sin(a);
        Add({c * profile[r].x, profile[r].y, s * profile[r].x}, {c * normals[r].x, normals[r].y, s * normals[r].x},
            {static_cast<float>(i) / kSegments, v[r]});
      }
    uint32_t stride = kSegments + 1;
    for (uint32_t r = 0; r + 1 < rows; ++r)
      for (uint32_t i = 0; i < static_cast<uint32_t>(kSegments); ++i) {
        uint32_t a = start + r * stride + i;
        Quad(a, a + 1, a + 1 + stride, a + stride);
      }
  }
  std::shared_ptr<const Mesh> Build(std::string name) {
    return Mesh::Create(std::move(name), std::move(vertices_), std::move(indices_));
  }

 private:
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
};

std::shared_ptr<const Mesh> Cube() {
  Builder b;
  const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  for (int k = 0; k < 3; ++k) {
    Vector3 n = axes[k], u = axes[(k + 1) % 3], v = axes[(k + 2) % 3];
    for (float side : {0.5f, -0.5f}) b.Face(n * side - u * 0.5f - v * 0.5f, u, v, n * (side > 0 ? 1.0f : -1.0f));
  }
  return b.Build("Cube");
}

std::shared_ptr<const Mesh> Plane() {
  Builder b;
  b.Face({-0.5f, 0, -0.5f}, Vector3::Right(), Vector3::Forward(), Vector3::Up());
  return b.Build("Plane");
}

std::shared_ptr<const Mesh> Quad() {
  Builder b;
  b.Face({-0.5f, -0.5f, 0}, Vector3::Right(), Vector3::Up(), Vector3::Back());
  return b.Build("Quad");
}

std::shared_ptr<const Mesh> Cylinder() {
  Builder b;
  b.Lathe({{0.5f, -0.5f}, {0.5f, 0.5f}}, {{1, 0}, {1, 0}}, {0, 1});
  b.Disc(0.5f, 0.5f, 1);
  b.Disc(-0.5f, 0.5f, -1);
  return b.Build("Cylinder");
}

std::shared_ptr<const Mesh> Cone() {
  Builder b;
  Vector2 slope = Vector2{1, 0.5f}.Normalized();  // radius 0.5 over height 1
  b.Lathe({{0.5f, -0.5f}, {0.0001f, 0.5f}}, {slope, slope}, {0, 1});
  b.Disc(-0.5f, 0.5f, -1);
  return b.Build("Cone");
}

// Rings from the bottom pole to the top pole of a sphere of `radius`, split at the equator by
// `stretch` (half the length of a capsule's straight part).
void RoundBody(Builder& b, float radius, float stretch) {
  std::vector<Vector2> profile, normals;
  std::vector<float> v;
  float height = 2 * radius + 2 * stretch;
  auto ring = [&](float angle, float shift) {
    Vector2 n{std::sin(angle), -std::cos(angle)};
    profile.push_back({n.x * radius, n.y * radius + shift});
    normals.push_back(n);
    v.push_back((n.y * radius + shift + height * 0.5f) / height);
  };
  for (int r = 0; r <= kRings / 2; ++r) ring(Mathf::PI * r / kRings, -stretch);
  for (int r = kRings / 2; r <= kRings; ++r) ring(Mathf::PI * r / kRings, stretch);
  b.Lathe(profile, normals, v);
}

std::shared_ptr<const Mesh> Sphere() {
  Builder b;
  RoundBody(b, 0.5f, 0);
  return b.Build("Sphere");
}

std::shared_ptr<const Mesh> Capsule() {
  Builder b;
  RoundBody(b, 0.5f, 0.5f);
  return b.Build("Capsule");
}

}  // namespace

std::shared_ptr<const Mesh> Get(std::string_view name) {
  using MakeFn = std::shared_ptr<const Mesh> (*)();
  static const std::map<std::string, MakeFn, std::less<>> makers = {
      {"Cube", Cube}, {"Plane", Plane},   {"Quad", Quad},       {"Cylinder", Cylinder},
      {"Cone", Cone}, {"Sphere", Sphere}, {"Capsule", Capsule},
  };
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> made;
  auto maker = makers.find(name);
  if (maker == makers.end()) return nullptr;
  std::lock_guard lock(mutex);
  auto it = made.find(name);
  if (it == made.end()) it = made.emplace(std::string(name), maker->second()).first;
  return it->second;
}

}  // namespace platform::MeshPrimitives
