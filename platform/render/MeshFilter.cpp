// Mesh by primitive name or by asset.
#include "platform/render/MeshFilter.h"

#include <nlohmann/json.hpp>

#include "platform/assets/FieldReader.h"

namespace platform {

// Sets the mesh from the "mesh" field: a string names a primitive, anything else is read as an
// asset. A missing field or failed read leaves the current mesh in place.
void MeshFilter::ReadFields(const FieldReader& fields) {
  FieldValue value = fields.Field("mesh");
  if (!value) return;
  if (value.RawJson()->is_string()) {
    std::string name;
    value.Read(name);
    if (auto primitive = Mesh::Primitive(name))
      mesh_ = std::move(primitive);
    else
      value.Fail("no primitive mesh named '" + name + "'");
    return;
  }
  std::shared_ptr<Mesh> loaded;
  if (value.Read(loaded)) mesh_ = std::move(loaded);
}

}  // namespace platform
