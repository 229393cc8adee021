// Meshes from code and from mesh files.
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <optional>

#include "platform/assets/JsonScanner.h"
#include "platform/core/Log.h"
#include "platform/render/MeshPrimitives.h"

namespace platform {
namespace {

uint64_t NextMeshId() {
  static std::atomic<uint64_t> next{1};  // mesh files are decoded on worker threads
  return next++;
}

// Answers an empty string when the list is usable, which includes an empty list. With 4 vertices
// the highest index allowed is 3.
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

// The lists of a mesh file as read, before they are checked against each other.
struct MeshLists {
  std::optional<std::string> name;
  std::vector<float> positions;
  // Optional, so that a list left out differs from an empty one: without "normals" the mesh is
  // flat shaded, but an empty "normals" list fails the one-per-position check.
  std::optional<std::vector<float>> normals, uvs, colors;
  // Left out, the vertices are taken in order, three to a triangle; given but empty, the mesh has
  // no triangles.
  std::optional<std::vector<uint32_t>> indices;
};

std::vector<float> ReadFloats(JsonScanner& in, const std::string& key) {
  if (in.Next() != JsonScanner::Kind::Array) throw FileError{"\"" + key + "\" is not a list"};
  std::vector<float> values;
  in.BeginArray();
  while (in.NextElement()) {
    // The kind is looked at before the number is read, so the error can name the key at fault.
    if (in.Next() != JsonScanner::Kind::Number) throw FileError{"\"" + key + "\" holds something that is not a number"};
    values.push_back(static_cast<float>(in.ReadNumber()));
  }
  return values;
}

std::vector<uint32_t> ReadIndices(JsonScanner& in) {
  if (in.Next() != JsonScanner::Kind::Array) throw FileError{"\"indices\" is not a list"};
  std::vector<uint32_t> indices;
  in.BeginArray();
  while (in.NextElement()) {
    uint64_t index = 0;
    // Read as 64 bits and checked before narrowing; 4294967296 would otherwise wrap to index 0.
    if (!in.ReadWholeNumber(index) || index > UINT32_MAX)
      throw FileError{"\"indices\" holds something that is not a whole number >= 0"};
    indices.push_back(static_cast<uint32_t>(index));
  }
  return indices;
}

MeshLists ReadMeshLists(const std::vector<uint8_t>& bytes) {
  JsonScanner in(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (in.Next() != JsonScanner::Kind::Object) throw FileError{"not a JSON object"};
  MeshLists lists;
  in.BeginObject();
  // Keys may come in any order, which is why the lists are compared only afterwards. A repeated
  // key replaces the earlier value, and a "name" that is not a string falls through to SkipValue
  // like an unknown key.
  for (std::string key; in.NextKey(key);) {
    if (key == "name" && in.Next() == JsonScanner::Kind::String)
      lists.name = in.ReadString();
    else if (key == "positions")
      lists.positions = ReadFloats(in, key);
    else if (key == "normals")
      lists.normals = ReadFloats(in, key);
    else if (key == "uvs")
      lists.uvs = ReadFloats(in, key);
    else if (key == "colors")
      lists.colors = ReadFloats(in, key);
    else if (key == "indices")
      lists.indices = ReadIndices(in);
    else
      in.SkipValue();
  }
  in.ExpectEnd();
  return lists;
}

// A list the file leaves out reads as empty.
std::vector<float> Checked(std::optional<std::vector<float>> values, const char* key, size_t group, size_t wantGroups) {
  if (!values) return {};
  if (values->size() % group != 0)
    throw FileError{std::string("\"") + key + "\" is not in groups of " + std::to_string(group)};
  // Zero for wantGroups turns this test off; it is passed for the positions, which set the count
  // the other lists must match. With 3 positions, "colors" needs 12 numbers in groups of 4.
  if (wantGroups && values->size() / group != wantGroups)
    throw FileError{std::string("\"") + key + "\" does not have one entry per position"};
  return std::move(*values);
}

// Without normals in the file, every triangle gets its own flat normal (the low-poly look).
void FlatShade(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices) {
  // A vertex holds one normal, so triangles cannot share corners here: 8 vertices with 36 indices
  // become 36 vertices. Vertices that no triangle uses are dropped.
  std::vector<Vertex> faceted;
  faceted.reserve(indices.size());
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    // Copies, because other triangles may still need the source vertices. The lookups are
    // unchecked and rely on CheckIndices having passed.
    Vertex a = vertices[indices[t]], b = vertices[indices[t + 1]], c = vertices[indices[t + 2]];
    // The winding decides the side: corners (0,0,0), (0,0,1), (1,0,0) give (0,1,0), and swapping
    // the last two gives (0,-1,0).
    Vector3 n = Vector3::Cross(b.position - a.position, c.position - a.position).Normalized();
    a.normal = b.normal = c.normal = n;
    faceted.insert(faceted.end(), {a, b, c});
  }
  vertices = std::move(faceted);
  indices.resize(vertices.size());
  // Each corner now has its own vertex in triangle order, so the indices simply count up.
  for (uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
}

std::shared_ptr<Mesh> ParseMeshFile(const std::vector<uint8_t>& bytes, const std::string& path) {
  MeshLists lists = ReadMeshLists(bytes);
  if (lists.positions.empty()) throw FileError{"no \"positions\""};
  const std::vector<float> p = Checked(std::move(lists.positions), "positions", 3, 0);
  size_t count = p.size() / 3;
  const std::vector<float> n = Checked(std::move(lists.normals), "normals", 3, count);
  const std::vector<float> uv = Checked(std::move(lists.uvs), "uvs", 2, count);
  const std::vector<float> c = Checked(std::move(lists.colors), "colors", 4, count);
  std::vector<Vertex> vertices(count);
  for (size_t i = 0; i < count; ++i) {
    Vertex& v = vertices[i];
    v.position = {p[i * 3], p[i * 3 + 1], p[i * 3 + 2]};
    // File normals need not have unit length. Whatever the file leaves out keeps the defaults in
    // Vertex, such as white for the colour.
    if (!n.empty()) v.normal = Vector3{n[i * 3], n[i * 3 + 1], n[i * 3 + 2]}.Normalized();
    if (!uv.empty()) v.uv = {uv[i * 2], uv[i * 2 + 1]};
    if (!c.empty()) v.color = {c[i * 4], c[i * 4 + 1], c[i * 4 + 2], c[i * 4 + 3]};
  }
  std::vector<uint32_t> indices;
  if (lists.indices)
    indices = std::move(*lists.indices);
  else
    for (uint32_t i = 0; i < count; ++i) indices.push_back(i);
  // Has to come before FlatShade, which indexes the vertices unchecked; the same check in
  // Mesh::Create would be too late for that.
  if (std::string problem = CheckIndices(vertices, indices); !problem.empty()) throw FileError{problem};
  if (n.empty()) FlatShade(vertices, indices);
  std::string name = lists.name.value_or(path);
  return Mesh::Create(std::move(name), std::move(vertices), std::move(indices));
}

}  // namespace

// Both code and mesh files make their meshes here, so the index check and the bounds hold for
// either. The lists are taken by value and moved in; callers that move theirs avoid a copy.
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
    // Starts from a real vertex rather than zero: for x from 5 to 7, starting at zero would give 0
    // to 7. Vertices no triangle uses count too, and a mesh without vertices keeps its default
    // bounds.
    mesh->boundsMin_ = mesh->boundsMax_ = mesh->vertices_.front().position;
    for (const Vertex& v : mesh->vertices_) {
      Vector3& lo = mesh->boundsMin_;
      Vector3& hi = mesh->boundsMax_;
      lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
      hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
  }
  // Drawn after the check, so refused lists use up no id.
  mesh->id_ = NextMeshId();
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::Primitive(std::string_view name) { return MeshPrimitives::Get(name); }

std::shared_ptr<Mesh> Mesh::FromFile(const std::vector<uint8_t>& bytes, const std::string& path) {
  // Content errors arrive as FileError and syntax errors as JsonScanner::Error, which also carries
  // the byte position. Both end in a log line and an empty result.
  try {
    return ParseMeshFile(bytes, path);
  } catch (const FileError& e) {
    Log::Error("Mesh file '" + path + "': " + e.what);
  } catch (const JsonScanner::Error& e) {
    Log::Error("Mesh file '" + path + "': not a JSON object (" + e.what + " at byte " + std::to_string(e.at) + ")");
  }
  return nullptr;
}

}  // namespace platform
