// One template from a description tree. A node of a description:
//   {"name": "Door_Wood_002", "tag": "DoorFront", "active": false,
//    "at": [x, y, z], "rot": [x, y, z], "scale": [x, y, z],
//    "shapes": [ ... ], "material": "Models/Flat",    parts of its mesh (see Shapes.h)
//    "mesh": "Cube",                                  or an engine primitive instead
//    "animator": "Doors/Anim/SecurityDoor",           an animator with that controller
//    "components": [ {"type": "BoxCollider", ...} ],  written into the template as they stand
//    "children": [ ... ]}
// or a placed template: {"template": "Roles/Tools/Axe", "name": ..., "active": ..., "at": ...},
// or another description copied in: {"use": "effects/DoorFire", "name": ..., "components": [...]}
// (its root's name, tag, active flag and transform overridable, components and children added),
// for a shared piece that the game adds its own components to in each place.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "tools/contentgen/Json.h"
#include "tools/contentgen/Output.h"
#include "tools/contentgen/Shapes.h"

namespace contentgen {

// What a built template holds, for the budgets and the placed templates' share of them.
struct ModelStats {
  size_t triangles = 0;
  size_t parts = 0;    // objects that draw a mesh
  size_t objects = 0;  // all objects
};

// Where a node ended up, for clips that move it.
struct NodeRest {
  std::string path;  // below the template's root
  Vector3 position;
  Vector3 euler;
};

struct ModelContext {
  Output& out;
  const std::map<std::string, ModelStats>& placed;  // stats of templates already built, by path
  std::string meshFolder;                           // "Roles/Meshes"
  std::string templateName;                         // "Player"
  Palette palette;
  std::function<Json(const std::string&)> describe;  // a description file by its path in data-src/models
};

struct BuiltModel {
  Json root;
  ModelStats stats;
  std::map<std::string, NodeRest> rests;  // by node name
};

BuiltModel BuildModel(const Json& root, ModelContext& context);

// The transform member of a template object from "at", "rot" and "scale".
Json TransformJson(Vector3 at, Vector3 euler, Vector3 scale);

}  // namespace contentgen
