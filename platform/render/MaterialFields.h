// Reads a component's material field: a material asset ({"asset": "Materials/Glass"}, shared with
// every other user of that asset) or a material written out in place:
//   {"blend": "Transparent", "lit": false, "color": [1, 1, 1, 0.5],
//    "textures": {"_MainTex": {"asset": "Doors/Crack1"}}}
#pragma once
#include <memory>

#include "platform/render/Material.h"

namespace platform {

class FieldValue;

// Empty (with the error recorded on the field) when the field is malformed.
std::shared_ptr<Material> ReadMaterialField(const FieldValue& value);

}  // namespace platform
