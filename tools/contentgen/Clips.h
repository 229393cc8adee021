// Clips from poses. A pose names nodes and how far each is turned (Euler degrees) or moved from
// where it rests; a pose may start from another ("base"). A clip lists [time, pose] keys, or takes
// another clip's keys with a pose laid over every key ("from" + "with"):
//   "poses": {"stepL": {"base": "stand", "TT L Thigh": [-30, 0, 0], "TT": {"pos": [0, 0.03, 0]}}},
//   "clips": {"walk": {"loop": true, "keys": [[0, "stepL"], [0.35, "stepR"], [0.7, "stepL"]]},
//             "axe_walk": {"from": "walk", "with": "holdAxe"}}
// Every clip of a set keys every node that any clip of the set moves, so a state never leaves a
// limb where the state before it put it.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/contentgen/Json.h"
#include "tools/contentgen/Model.h"

namespace contentgen {

struct NodePose {
  Vector3 turn;  // added to the rest rotation's Euler angles
  Vector3 move;  // added to the rest position
  bool turns = false, moves = false;
};
using Pose = std::map<std::string, NodePose>;

class ClipSet {
 public:
  // Merges the "poses" and "clips" of one description file; `where` names it in errors.
  void Add(const Json& description, const std::string& where);

  Pose ResolvePose(const std::string& name) const;
  // Clip name -> the engine's clip JSON ({"length", "loop", "tracks"}), in the order written.
  std::vector<std::pair<std::string, Json>> Build(const std::map<std::string, NodeRest>& rests) const;
  std::vector<std::string> ClipNames() const { return clipOrder_; }

 private:
  struct Key {
    float time;
    std::string pose;
  };
  std::vector<Key> Keys(const std::string& clip, std::string* overlay, float* length, bool* loop) const;

  std::map<std::string, Json> poses_;
  std::map<std::string, Json> clips_;
  std::vector<std::string> clipOrder_;
  std::map<std::string, std::string> origin_;  // pose or clip -> file, for errors
};

// A controller with every clip of the set as a state, clips as assets under `clipFolder`, or in
// place when `clipFolder` is empty.
Json ControllerJson(const std::vector<std::pair<std::string, Json>>& clips, const std::string& defaultState,
                    const std::string& clipFolder);

}  // namespace contentgen
