// The built-in meshes, made once and shared: "Cube" (1 unit on each side), "Plane" (1 x 1 in x and z,
// facing up), "Quad" (1 x 1 in x and y, facing -z, towards a camera looking along +z), "Cylinder"
// and "Cone" (diameter 1, height 1), "Sphere" (diameter 1) and "Capsule" (diameter 1, height 2),
// all centred on the origin.
#pragma once
#include <memory>
#include <string_view>

namespace platform {

class Mesh;

namespace MeshPrimitives {
// Empty for a name that is not one of the above.
std::shared_ptr<const Mesh> Get(std::string_view name);
}  // namespace MeshPrimitives

}  // namespace platform
