// Textures drawn by the generator (data-src/models/textures.json), by asset path:
//   "Doors/Cracks/GlassCrack": {"kind": "cracks", "stages": 4, "size": 256, "seed": 11,
//                               "color": "#FFFFFFF0", "edge": "#21496680", "width": 2.2}
//       writes GlassCrack1.ktx.gz ... GlassCrack4.ktx.gz (BC3 blocks): cracks from one impact that spread, branch
//       and ring with each stage; every stage holds all of the one before
//   "Doors/Cracks/Shard": {"kind": "shard", "size": 64, "corners": 3, "seed": 2}
//       one light splinter (a random convex outline), for shatter particles
//   "Effect/Textures/Flame": {"kind": "flame", "size": 64}
//       a soft tongue of flame, white for the particles to tint
#pragma once
#include "tools/contentgen/Json.h"
#include "tools/contentgen/Output.h"

namespace contentgen {

void DrawTextures(const Json& textures, Output& out);

}  // namespace contentgen
