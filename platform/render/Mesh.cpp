// Meshes from code and from mesh files.
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/render/MeshPrimitives.h"

namespace platform {
namespace {

uint64_t NextMeshId() {
  static std::atomic<uint64_t> next{1};  // mesh files are decoded on worker threads
  return next++;
}

std::string CheckIndices(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices) {
  if (indices.size() % 3 != 0) return "the index count is not a multiple of 3";
  for (uint32_t i : indices)
    if (i >= vertices.size()) return "index " + std::to_string(i) + " is past the last vertex";
  return {};
}

// ---- mesh files --------------------------------------------------------------------------

struct FileError {
  std::string what;
};

std::vector<float> FloatArray(const nlohmann::json& doc, const char* key, size_t group, size_t wantGroups) {
  if (!doc.contains(key)) return {};
  const nlohmann::json& a = doc[key];
  if (!a.is_array()) throw FileError{std::string("\"") + key + "\" is not a list"};
  std::vector<float> values;
  values.reserve(a.size());
  for (const nlohmann::json& v : a) {
    if (!v.is_number()) throw FileError{std::string("\"") + key + "\" holds something that is not a number"};
    values.push_back(v.get<float>());
  }
  if (values.size() % group != 0) throw FileError{std::string("\"") + key + "\" is not in groups of " + std::to_string(group)};
  if (wantGroups && values.size() / group != wantGroups)
    throw FileError{std::string("\"") + key + "\" does not have one entry per position"};
  return values;
}

std::vector<uint32_t> IndexArray(const nlohmann::json& doc, size_t vertexCount) {
  std::vector<uint32_t> indices;
  if (!doc.contains("indices")) {
    for (uint32_t i = 0; i < vertexCount; ++i) indices.push_back(i);
    return indices;
  }
  const nlohmann::json& a = doc["indices"];
  if (!a.is_array()) throw FileError{"\"indices\" is not a list"};
  for (const nlohmann::json& v : a) {
    if (!v.is_number_unsigned()) throw FileError{"\"indices\" holds something that is not a whole number >= 0"};
    indices.push_back(v.get<uint32_t>());
  }
  return indices;
}

// Without normals in the file, every triangle gets its own flat normal (the low-poly look).
void FlatShade(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
  std::vector<Vertex> faceted;
  faceted.reserve(indices.size());
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    Vertex a = vertices[indices[t]], b = vertices[indices[t + 1]], c = vertices[indices[t + 2]];
    Vector3 n = Vector3::Cross(b.position - a.position, c.position - a.position).Normalized();
    a.normal = b.normal = c.normal = n;
    faceted.insert(faceted.end(), {a, b, c});
  }
  vertices = std::move(faceted);
  indices.resize(vertices.size());
  for (uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
}

std::shared_ptr<Mesh> ParseMeshFile(const std::vector<uint8_t>& bytes, const std::string& path) {
  nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw FileError{"not a JSON object"};
  std::vector<float> positions = FloatArray(doc, "positions", 3, 0);
  if (positions.empty()) throw FileError{"no \"positions\""};
  size_t count = positions.size() / 3;
  std::vector<float> normals = FloatArray(doc, "normals", 3, count);
  std::vector<float> uvs = FloatArray(doc, "uvs", 2, count);
  std::vector<float> colors = FloatArray(doc, "colors", 4, count);
  std::vector<Vertex> vertices(count);
  for (size_t i = 0; i < count; ++i) {
    Vertex& v = vertices[i];
    v.position = {positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2]};
    if (!normals.empty()) v.normal = Vector3{normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]}.Normalized();
    if (!uvs.empty()) v.uv = {uvs[i * 2], uvs[i * 2 + 1]};
    if (!colors.empty()) v.color = {colors[i * 4], colors[i * 4 + 1], colors[i * 4 + 2], colors[i * 4 + 3]};
  }
  std::vector<uint32_t> indices = IndexArray(doc, count);
  if (std::string problem = CheckIndices(vertices, indices); !problem.empty()) throw FileError{problem};
  if (normals.empty()) FlatShade(vertices, indices);
  std::string name = doc.value("name", path);
  return Mesh::Create(std::move(name), std::move(vertices), std::move(indices));
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Create(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices) {
  if (std::string problem = CheckIndices(vertices, indices); !problem.empty()) {
    Log::Error("Mesh '" + name + "': " + problem);
    return nullptr;
  }
  std::shared_ptr<Mesh> mesh(new Mesh());
  mesh->name_ = std::move(name);
  mesh->vertices_ = std::move(vertices);
  mesh->indices_ = std::move(indices);
  if (!mesh->vertices_.empty()) {
    mesh->boundsMin_ = mesh->boundsMax_ = mesh->vertices_.front().position;
    for (const Vertex& v : mesh->vertices_) {
      Vector3& lo = mesh->boundsMin_;
      Vector3& hi = mesh->boundsMax_;
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
  }
  mesh->id_ = NextMeshId();
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::Primitive(std::string_view name) { return MeshPrimitives::Get(name); }

std::shared_ptr<Mesh> Mesh::FromFile(const std::vector<uint8_t>& bytes, const std::string& path) {
  try {
    return ParseMeshFile(bytes, path);
  } catch (const FileError& e) {
    Log::Error("Mesh file '" + path + "': " + e.what);
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Mesh file '" + path + "': " + e.what());
  }
  return nullptr;
}

}  // namespace platform
