// Description nodes to template objects; meshes go out as files beside the template.
#include "tools/contentgen/Model.h"

#include <cctype>
#include <set>
#include <stdexcept>

namespace contentgen {
namespace {

// Walks a description tree depth first and turns it into template JSON, gathering rest poses and
// counts on the way. BuildModel starts Builder::Node at the root; Node calls itself for children,
// and for a "use" node with the merged description that Used returns. AddMesh puts the meshes made
// from shapes into the context's Output and leaves only their asset path in the template. A placed
// template stays a reference whose counts come from context.placed, so it has to be built before
// whatever places it.
Json Vec(Vector3 v) { return Json::array({Round4(v.x), Round4(v.y), Round4(v.z)}); }

// "Door_Wood_002" becomes "DoorWood002". Different names can end up the same here, which AddMesh
// settles with a number. The loop reads unsigned char because std::isalnum is undefined for
// negative values.
std::string FileSafe(const std::string& name) {
  std::string safe;
  for (unsigned char c : name)
    if (std::isalnum(c)) safe += static_cast<char>(c);
  return safe.empty() ? "Part" : safe;
}

class Builder {
 public:
  explicit Builder(ModelContext& context) : context_(context) {}

  // Paths are counted from below the root: the root has "", its child "Body", and a child of that
  // "Body/Arm".
  Json Node(const Json& desc, const std::string& parentPath, bool isRoot) {
    if (desc.contains("use")) {
      std::string used = desc["use"].get<std::string>();
      // The name is erased once its subtree is done, so two siblings may use the same piece, but A
      // using B using A throws instead of recursing for ever.
      if (!using_.insert(used).second) throw std::runtime_error("'" + used + "' uses itself");
      Json node = Node(Used(desc), parentPath, isRoot);
      using_.erase(used);
      return node;
    }
    std::string name = desc.value("name", isRoot ? context_.templateName : "");
    if (name.empty()) throw std::runtime_error(Where(parentPath) + ": a node needs a name");
    std::string path = isRoot ? "" : (parentPath.empty() ? name : parentPath + "/" + name);
    std::string where = Where(path);
    Vector3 at = ReadVector(desc.value("at", Json()), {});
    Vector3 euler = ReadVector(desc.value("rot", Json()), {});
    Vector3 scale = ReadVector(desc.value("scale", Json()), {1, 1, 1});
    // Names must be unique in the whole template, not just among siblings, since rests is keyed by
    // name alone. The root is left out.
    if (!isRoot && !built_.rests.emplace(name, NodeRest{path, at, euler}).second)
      throw std::runtime_error(where + ": two nodes named '" + name + "' (clips find nodes by name)");
    ++built_.stats.objects;

    Json node = {{"name", name}};
    // Returns only after the rest pose and the count are recorded, so a placed template can be
    // found by its name like other nodes.
    if (desc.contains("template")) return Placed(desc, node, at, euler, scale, where);
    if (desc.contains("tag")) node["tag"] = desc["tag"];
    if (desc.contains("active")) node["active"] = desc["active"];
    if (at != Vector3{} || euler != Vector3{} || scale != Vector3{1, 1, 1})
      node["transform"] = TransformJson(at, euler, scale);

    Json components = Json::array();
    AddMesh(desc, name, components, where);
    if (desc.contains("animator"))
      components.push_back({{"type", "Animator"}, {"controller", {{"asset", desc["animator"]}}}});
    for (const Json& c : Member(desc, "components")) components.push_back(c);
    if (!components.empty()) node["components"] = components;

    Json children = Json::array();
    for (const Json& child : Member(desc, "children")) children.push_back(Node(child, path, false));
    if (!children.empty()) node["children"] = children;
    return node;
  }

  BuiltModel Take() { return std::move(built_); }

 private:
  std::string Where(const std::string& path) const { return context_.templateName + (path.empty() ? "" : "/" + path); }

  // Colour names in the copied shapes are looked up in the palette of the template that takes them
  // in, so the piece's own palette is dropped. Without a "name", "effects/DoorFire" gives
  // "DoorFire".
  Json Used(const Json& desc) const {
    std::string path = desc["use"].get<std::string>();
    Json used = context_.describe(path);
    used.erase("palette");
    used["name"] = desc.value("name", path.substr(path.find_last_of('/') + 1));
    for (const char* key : {"tag", "active", "at", "rot", "scale"})
      if (desc.contains(key)) used[key] = desc[key];
    // These go after the piece's own items. If it has no such list, operator[] makes a null
    // member, which push_back turns into an array.
    for (const char* key : {"components", "children"})
      for (const Json& item : Member(desc, key)) used[key].push_back(item);
    return used;
  }

  Json Placed(const Json& desc, Json node, Vector3 at, Vector3 euler, Vector3 scale, const std::string& where) {
    std::string templatePath = desc["template"].get<std::string>();
    auto it = context_.placed.find(templatePath);
    if (it == context_.placed.end())
      throw std::runtime_error(where + ": places '" + templatePath + "', which no description makes");
    built_.stats.triangles += it->second.triangles;
    built_.stats.parts += it->second.parts;
    // Node has already counted this node, which stands for the placed template's root: a template
    // of 5 objects adds 4 here.
    built_.stats.objects += it->second.objects - 1;
    Json placed = {{"template", templatePath}, {"name", node["name"]}};
    if (desc.contains("active")) placed["active"] = desc["active"];
    if (Json t = TransformJson(at, euler, scale); !t.empty()) placed["transform"] = t;
    return placed;
  }

  void AddMesh(const Json& desc, const std::string& name, Json& components, const std::string& where) {
    Json material = {{"asset", desc.value("material", std::string("Models/Flat"))}};
    if (desc.contains("mesh")) {
      components.push_back({{"type", "MeshFilter"}, {"mesh", desc["mesh"]}});
      components.push_back({{"type", "MeshRenderer"}, {"material", material}});
      ++built_.stats.parts;
      built_.stats.triangles += 12;  // the primitives used here are boxes
      return;
    }
    if (!desc.contains("shapes")) return;
    MeshData mesh;
    Vector3 stretch = ReadVector(desc.value("stretch", Json()), {1, 1, 1});
    // Later shapes are the details laid on earlier ones (a checker on a platform, stripes on a
    // road): in an opaque mesh their triangles go first, so the depth test spares the surfaces
    // they cover. A blended mesh keeps its order, which is the order it blends in.
    const Json& shapes = desc["shapes"];
    if (Blended(material["asset"].get<std::string>())) {
      for (const Json& shape : shapes) AddShape(mesh, shape, context_.palette, stretch, where);
    } else {
      for (auto shape = shapes.rbegin(); shape != shapes.rend(); ++shape)
        AddShape(mesh, *shape, context_.palette, stretch, where);
    }
    std::string file = context_.templateName + "_" + FileSafe(name);
    // With nodes "L_Arm" and "LArm" in template Player, the first gets Player_LArm and the second
    // Player_LArm2. Otherwise Output::Add would throw on the repeated path.
    for (int n = 2; usedMeshes_.count(file); ++n)
      file = context_.templateName + "_" + FileSafe(name) + std::to_string(n);
    usedMeshes_.insert(file);
    std::string asset = context_.meshFolder + "/" + file;
    context_.out.AddJson(asset + ".mesh", mesh.ToJson(file));
    components.push_back({{"type", "MeshFilter"}, {"mesh", {{"asset", asset}}}});
    components.push_back({{"type", "MeshRenderer"}, {"material", material}});
    ++built_.stats.parts;
    built_.stats.triangles += mesh.Triangles();
  }

  bool Blended(const std::string& material) {
    // materials_ starts as null, so the file is read once per Builder. A material whose "blend" is
    // not a string counts as opaque.
    if (!materials_.is_object()) materials_ = context_.describe("materials");
    const Json& blend = Member(Member(materials_, material.c_str()), "blend");
    return blend.is_string() && blend.get<std::string>() != "Opaque";
  }

  ModelContext& context_;
  Json materials_;  // materials.json, read when first needed
  BuiltModel built_;
  std::set<std::string> usedMeshes_;
  std::set<std::string> using_;  // descriptions being copied in, to refuse one that uses itself
};

}  // namespace

Json TransformJson(Vector3 at, Vector3 euler, Vector3 scale) {
  // Defaults are left out, so an unmoved node gives an empty object, which Placed checks for.
  Json t = Json::object();
  if (at != Vector3{}) t["position"] = Vec(at);
  if (euler != Vector3{}) t["rotation"] = Vec(euler);
  if (scale != Vector3{1, 1, 1}) t["scale"] = Vec(scale);
  return t;
}

BuiltModel BuildModel(const Json& root, ModelContext& context) {
  Builder builder(context);
  Json node = builder.Node(root, "", true);
  BuiltModel built = builder.Take();
  built.root = std::move(node);
  return built;
}

}  // namespace contentgen
