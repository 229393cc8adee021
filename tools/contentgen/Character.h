// A character: the shared skeleton (data-src/models/roles/skeleton.json) with one character's
// proportions, palette and accessories (roles/<Name>.json), as a description tree for BuildModel.
// Skeleton bones:  {"name": "TT R UpperArm", "parent": "TT R Clavicle", "at": [...], "group": "arms",
//                   "mirror": true, "shapes": [...]}   ("mirror" adds the left twin of a right bone)
// Skeleton mounts: {"bone": "TT R Hand", "node": {...}}            a child of that bone
//                  {"follow": "TT R Hand", "pose": "holdFlame", "node": {...}}
//                      a child of the model root, placed where that bone is in that pose
// Character:       {"palette": {"skin": "#F2C29B", ...}, "proportions": {"legs": [1, 1.1, 1], ...},
//                   "accessories": [{"bone": "TT Head", "shapes": [...]}],
//                   "tag", "components" and "children": the model root's own, as in any description}
#pragma once
#include <string>

#include "tools/contentgen/Clips.h"
#include "tools/contentgen/Json.h"

namespace contentgen {

Json CharacterDescription(const Json& skeleton, const Json& character, const std::string& name,
                          const std::string& controller, const ClipSet& clips);

}  // namespace contentgen
