// Bones stretched by their body group, left twins mirrored from the right, mounts that follow a
// posed bone found by walking the skeleton in that pose.
#include "tools/contentgen/Character.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace contentgen {
namespace {

// Builds the JSON node tree of a character from a shared skeleton, the character's own settings
// and its clips. The CharacterBuilder constructor flattens the skeleton into a list of bones,
// adding mirrored twins and applying proportions; Tree then nests that list, attaches the mounts
// and wraps it all in a root node. Bones keep offsets relative to their parent and are linked by
// name alone, so a renamed bone must change wherever it is mentioned. The first bone listed
// becomes the top of the tree.
Json Vec(Vector3 v) { return Json::array({Round4(v.x), Round4(v.y), Round4(v.z)}); }

// Only the first " R " with a space on both sides is replaced: "Arm R Upper" becomes "Arm L
// Upper". A name without it is returned unchanged, which lets a left twin hang from a central
// parent.
std::string MirrorName(std::string name) {
  if (auto at = name.find(" R "); at != std::string::npos) name.replace(at, 3, " L ");
  return name;
}

// Reflects across the plane x = 0: the x offset and the y and z angles change sign, while the x
// angle stays. A rotation of (10, 20, 30) becomes (10, -20, -30). The shape is taken by value, so
// the right side keeps its own.
Json MirrorShape(Json shape) {
  if (shape.contains("at")) shape["at"][0] = -shape["at"][0].get<float>();
  if (shape.contains("rot")) {
    shape["rot"][1] = -shape["rot"][1].get<float>();
    shape["rot"][2] = -shape["rot"][2].get<float>();
  }
  return shape;
}

struct Bone {
  std::string name, parent;
  Vector3 at;
  Json node;  // the description node, without children
};

class CharacterBuilder {
 public:
  CharacterBuilder(const Json& skeleton, const Json& character, const ClipSet& clips)
      : character_(character), clips_(clips) {
    for (const Json& b : skeleton.at("bones")) {
      AddBone(b, false);
      if (b.value("mirror", false)) AddBone(b, true);
    }
  }

  Json Tree(const std::string& name, const std::string& controller, const Json& mounts) {
    std::map<std::string, Json> extra;  // bone -> mounted children
    Json rootChildren = Json::array();
    for (const Json& m : mounts) {
      Json node = m.at("node");
      // A mount with "bone" becomes a child of that bone. Any other is placed once, under the
      // model root, where the followed bone sits in the given pose.
      if (m.contains("bone")) {
        extra[m["bone"].get<std::string>()].push_back(node);
        continue;
      }
      auto [position, rotation] = Posed(m.at("follow").get<std::string>(), m.at("pose").get<std::string>());
      Vector3 offset = ReadVector(node.value("at", Json()), {});
      Quaternion turn = Quaternion::Euler(ReadVector(node.value("rot", Json()), {}));
      // The mount's own offset is given in the bone's frame, so it is rotated before being added;
      // its own turn is likewise applied after the bone's.
      node["at"] = Vec(position + rotation * offset);
      node["rot"] = Vec((rotation * turn).EulerAngles());
      rootChildren.push_back(node);
    }
    Json skeletonRoot = Subtree(bones_.front().name, extra);
    // The skeleton goes in front, so the root's children run skeleton, following mounts, then the
    // character's own children.
    rootChildren.insert(rootChildren.begin(), skeletonRoot);
    for (const Json& child : Member(character_, "children")) rootChildren.push_back(child);
    Json root = {{"name", name}, {"animator", controller}, {"children", rootChildren}};
    if (character_.contains("tag")) root["tag"] = character_["tag"];
    if (character_.contains("components")) root["components"] = character_["components"];
    return root;
  }

 private:
  Vector3 Stretch(const std::string& group) const {
    const Json& p = Member(character_, "proportions");
    return p.contains(group) ? ReadVector(p[group], {1, 1, 1}) : Vector3{1, 1, 1};
  }

  void AddBone(const Json& b, bool mirrored) {
    Bone bone;
    bone.name = mirrored ? MirrorName(b.at("name")) : b.at("name").get<std::string>();
    bone.parent = b.value("parent", std::string());
    if (mirrored) bone.parent = MirrorName(bone.parent);
    Vector3 stretch = Stretch(b.value("group", std::string()));
    Vector3 at = ReadVector(b.value("at", Json()), {});
    if (mirrored) at.x = -at.x;
    // Proportions scale the distance to the parent as well as the shapes: with a y stretch of 1.5,
    // an offset of 0.4 becomes 0.6. Child bones do not inherit it; each uses the stretch of its
    // own group.
    bone.at = Vector3::Scale(at, stretch);
    bone.node = {{"name", bone.name}};
    if (bone.at != Vector3{}) bone.node["at"] = Vec(bone.at);
    Json shapes = Json::array();
    for (const Json& s : Member(b, "shapes")) shapes.push_back(mirrored ? MirrorShape(s) : s);
    // Accessories are matched against the final name and added unmirrored, so one meant for a left
    // bone must already be written for that side.
    for (const Json& a : Member(character_, "accessories"))
      if (a.at("bone") == bone.name)
        for (const Json& s : a.at("shapes")) shapes.push_back(s);
    if (!shapes.empty()) {
      bone.node["shapes"] = shapes;
      bone.node["stretch"] = Vec(stretch);
    }
    // Positions are stored instead of pointers because bones_ may move its elements as it grows.
    index_[bone.name] = bones_.size();
    bones_.push_back(std::move(bone));
  }

  Json Subtree(const std::string& name, const std::map<std::string, Json>& extra) const {
    Json node = bones_[index_.at(name)].node;
    Json children = Json::array();
    // The whole list is searched, so a child may be listed before its parent, and siblings keep
    // the skeleton's order with mounts after them.
    for (const Bone& b : bones_)
      if (b.parent == name) children.push_back(Subtree(b.name, extra));
    if (auto it = extra.find(name); it != extra.end())
      for (const Json& m : it->second) children.push_back(m);
    if (!children.empty()) node["children"] = children;
    return node;
  }

  // The bone's place in the model root's space when the skeleton takes `poseName`.
  std::pair<Vector3, Quaternion> Posed(const std::string& boneName, const std::string& poseName) const {
    Pose pose = clips_.ResolvePose(poseName);
    std::vector<const Bone*> chain;
    // Climbs to the bone whose parent is empty, so the chain runs child first and is walked in
    // reverse below.
    for (std::string at = boneName; !at.empty();) {
      auto it = index_.find(at);
      if (it == index_.end()) throw std::runtime_error("a mount follows '" + at + "', which is no bone");
      chain.push_back(&bones_[it->second]);
      at = bones_[it->second].parent;
    }
    Vector3 position;
    Quaternion rotation = Quaternion::Identity();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      Vector3 local = (*it)->at;
      Vector3 turn;
      // A bone the pose does not mention keeps its rest offset and adds no turn.
      if (auto p = pose.find((*it)->name); p != pose.end()) {
        local = local + p->second.move;
        turn = p->second.turn;
      }
      // The offset lies in the parent's frame, so it is turned by the rotation gathered so far,
      // before the bone's own turn joins in. With a parent at (0, 1, 0) turned 180 degrees about
      // y, a child at (1, 0, 0) ends up at (-1, 1, 0).
      position = position + rotation * local;
      rotation = rotation * Quaternion::Euler(turn);
    }
    return {position, rotation};
  }

  const Json& character_;
  const ClipSet& clips_;
  std::vector<Bone> bones_;
  std::map<std::string, size_t> index_;
};

}  // namespace

Json CharacterDescription(const Json& skeleton, const Json& character, const std::string& name,
                          const std::string& controller, const ClipSet& clips) {
  CharacterBuilder builder(skeleton, character, clips);
  return builder.Tree(name, controller, Member(skeleton, "mounts"));
}

}  // namespace contentgen
