// Poses resolved through their bases, keys laid out per node and property.
#include "tools/contentgen/Clips.h"

#include <set>
#include <stdexcept>

namespace contentgen {
namespace {

// Collects named poses and clips from descriptions and turns them into animation tracks. Add
// stores the entries, Build resolves each clip's keys into poses through Keys and ResolvePose and
// lays them out per node and property, and ControllerJson lists the built clips as states. Names
// are looked up only when a clip or pose is resolved, so a description may refer to one that is
// added later, as long as it is there before Build. A name that is missing or defined twice throws
// std::runtime_error.
Json Vec(Vector3 v) { return Json::array({Round4(v.x), Round4(v.y), Round4(v.z)}); }

// One node's entry of a pose: [x, y, z] turns it, {"rot": [...], "pos": [...]} may also move it.
NodePose ReadNodePose(const Json& value, const std::string& where) {
  NodePose p;
  if (value.is_array()) {
    p.turn = ReadVector(value, {});
    // turns and moves record which property was given; Build makes tracks only for properties that
    // some clip uses.
    p.turns = true;
  } else if (value.is_object()) {
    if (value.contains("rot")) p.turn = ReadVector(value["rot"], {}), p.turns = true;
    if (value.contains("pos")) p.move = ReadVector(value["pos"], {}), p.moves = true;
  } else {
    throw std::runtime_error(where + ": expected [x, y, z] or {\"rot\": ..., \"pos\": ...}");
  }
  return p;
}

}  // namespace

void ClipSet::Add(const Json& description, const std::string& where) {
  for (const auto& [name, pose] : Member(description, "poses").items()) {
    if (!poses_.emplace(name, pose).second) throw std::runtime_error(where + ": pose '" + name + "' is defined twice");
    origin_["pose " + name] = where;
  }
  for (const auto& [name, clip] : Member(description, "clips").items()) {
    if (!clips_.emplace(name, clip).second) throw std::runtime_error(where + ": clip '" + name + "' is defined twice");
    // Build goes by this list, so clips come out in the order they were added.
    clipOrder_.push_back(name);
    origin_["clip " + name] = where;
  }
}

Pose ClipSet::ResolvePose(const std::string& name) const {
  Pose pose;
  std::set<std::string> seen;
  std::vector<const Json*> chain;
  for (std::string at = name; !at.empty();) {
    auto it = poses_.find(at);
    if (it == poses_.end()) throw std::runtime_error("no pose named '" + at + "'");
    // A name met twice means the bases run in a circle, as in a -> b -> a, and the walk would not
    // end.
    if (!seen.insert(at).second) throw std::runtime_error("pose '" + name + "' is its own base");
    chain.push_back(&it->second);
    at = it->second.value("base", std::string());
  }
  // The root base goes first and the named pose last, so nearer poses win. A node's entry is
  // replaced whole: if the base gives rot and pos and the pose only rot, the base's pos is gone.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& [node, value] : (*it)->items())
      if (node != "base")
        pose[node] = ReadNodePose(value, origin_.at("pose " + name) + ": pose '" + name + "', " + node);
  return pose;
}

std::vector<ClipSet::Key> ClipSet::Keys(const std::string& clip, std::string* overlay, float* length,
                                        bool* loop) const {
  auto it = clips_.find(clip);
  if (it == clips_.end()) throw std::runtime_error("no clip named '" + clip + "'");
  const Json& c = it->second;
  // A clip made from another takes over its keys and length; the loop flag comes along too but may
  // be set anew.
  if (c.contains("from")) {
    std::vector<Key> keys = Keys(c["from"].get<std::string>(), overlay, length, loop);
    *overlay = c.value("with", std::string());
    if (c.contains("loop")) *loop = c["loop"].get<bool>();
    return keys;
  }
  std::vector<Key> keys;
  for (const Json& k : c.at("keys")) keys.push_back({k.at(0).get<float>(), k.at(1).get<std::string>()});
  // Build relies on this when it takes the first key of a constant track.
  if (keys.empty()) throw std::runtime_error(origin_.at("clip " + clip) + ": clip '" + clip + "' has no keys");
  *length = c.value("length", keys.back().time);
  *loop = c.value("loop", false);
  overlay->clear();
  return keys;
}

// The first pass resolves the keys and gathers which nodes turn or move in any clip; the second
// gives each clip a track for all of these. A clip that leaves such a node alone holds it at rest
// with a single key.
std::vector<std::pair<std::string, Json>> ClipSet::Build(const std::map<std::string, NodeRest>& rests) const {
  struct Resolved {
    std::vector<std::pair<float, Pose>> keys;
    float length = 0;
    bool loop = false;
  };
  std::vector<std::pair<std::string, Resolved>> resolved;
  std::map<std::string, std::pair<bool, bool>> moved;  // node -> (turns, moves) in any clip
  for (const std::string& name : clipOrder_) {
    Resolved r;
    std::string overlay;
    for (const Key& key : Keys(name, &overlay, &r.length, &r.loop)) {
      Pose pose = ResolvePose(key.pose);
      // In each key, the overlay's entry for a node replaces the one from the key's own pose.
      if (!overlay.empty())
        for (auto& [node, p] : ResolvePose(overlay)) pose[node] = p;
      for (const auto& [node, p] : pose) {
        if (!rests.count(node))
          throw std::runtime_error(origin_.at("clip " + name) + ": clip '" + name + "' moves '" + node +
                                   "', which the model lacks");
        moved[node].first |= p.turns;
        moved[node].second |= p.moves;
      }
      r.keys.emplace_back(key.time, std::move(pose));
    }
    resolved.emplace_back(name, std::move(r));
  }

  std::vector<std::pair<std::string, Json>> clips;
  for (const auto& [name, r] : resolved) {
    Json tracks = Json::array();
    for (const auto& [node, what] : moved) {
      const NodeRest& rest = rests.at(node);
      for (int property = 0; property < 2; ++property) {
        if (!(property == 0 ? what.first : what.second)) continue;
        Json keys = Json::array();
        Json last;
        bool constant = true;
        for (const auto& [time, pose] : r.keys) {
          auto p = pose.find(node);
          Vector3 value = property == 0 ? rest.euler : rest.position;
          // Pose values are offsets from the rest: a rest angle of 90 and a turn of 15 give 105.
          if (p != pose.end()) value = value + (property == 0 ? p->second.turn : p->second.move);
          Json v = Vec(value);
          // Compared after rounding, so a difference that rounding removes still counts as
          // constant.
          if (!last.is_null() && v != last) constant = false;
          last = v;
          keys.push_back({{"time", Round4(time)}, {"value", v}});
        }
        if (constant) keys = Json::array({keys[0]});
        tracks.push_back({{"path", rest.path}, {"property", property == 0 ? "rotation" : "position"}, {"keys", keys}});
      }
    }
    clips.emplace_back(name, Json{{"length", Round4(r.length)}, {"loop", r.loop}, {"tracks", tracks}});
  }
  return clips;
}

Json ControllerJson(const std::vector<std::pair<std::string, Json>>& clips, const std::string& defaultState,
                    const std::string& clipFolder) {
  Json states = Json::array();
  for (const auto& [name, clip] : clips) {
    // Without a folder the clip itself goes into the state; with one, only a path does, such as
    // anims/run for folder anims and clip run.
    if (clipFolder.empty())
      states.push_back({{"name", name}, {"clip", clip}});
    else
      states.push_back({{"name", name}, {"clip", clipFolder + "/" + name}});
  }
  return {{"defaultState", defaultState}, {"states", states}};
}

}  // namespace contentgen
