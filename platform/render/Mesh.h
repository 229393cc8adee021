// Triangle meshes: vertices (position, normal, texture coordinate, colour) and indices. Made in
// code, by primitive name ("Cube", "Plane", "Quad", "Cylinder", "Cone", "Sphere", "Capsule"), or
// read from a mesh file (".mesh", described in docs/engine.md).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Vertex {
  Vector3 position;
  Vector3 normal{0, 1, 0};
  Vector2 uv;
  Color color = Color::White();
};

// Shared, and unchanged once made (backends keep uploaded copies by Id).
class Mesh : public std::enable_shared_from_this<Mesh> {
 public:
  // Indices come in threes; answers empty (after logging) when one is out of range.
  static std::shared_ptr<Mesh> Create(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices);
  // A shared unit-sized primitive; empty for an unknown name.
  static std::shared_ptr<const Mesh> Primitive(std::string_view name);
  // A mesh file's bytes; empty (after logging what is wrong and where) when damaged.
  static std::shared_ptr<Mesh> FromFile(const std::vector<uint8_t>& bytes, const std::string& path);

  const std::string& Name() const { return name_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  size_t TriangleCount() const { return indices_.size() / 3; }
  Vector3 BoundsMin() const { return boundsMin_; }
  Vector3 BoundsMax() const { return boundsMax_; }
  uint64_t Id() const { return id_; }

 private:
  Mesh() = default;

  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  Vector3 boundsMin_, boundsMax_;
  uint64_t id_ = 0;
};

}  // namespace platform
