// Field values as text.
#include "platform/assets/FieldProbe.h"

#include <cstdio>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

// Formats field values as short display text. Vectors, colours and single floats share one number
// formatter, and rotations go through their Euler angles. Numbers keep three significant digits,
// so 1234.5 shows as 1.23e+03 and the text is not meant for reading back.
std::string Numbers(std::initializer_list<float> values) {
  std::string text = "(";
  char buffer[32];
  bool first = true;
  for (float v : values) {
    std::snprintf(buffer, sizeof buffer, "%s%.3g", first ? "" : ", ", static_cast<double>(v));
    text += buffer;
    first = false;
  }
  return text + ")";
}

}  // namespace

std::string FieldText(bool v) { return v ? "true" : "false"; }
std::string FieldText(int v) { return std::to_string(v); }
// Strips the parentheses: "(0.5)" has 5 characters, so 3 are taken from index 1.
std::string FieldText(float v) { return Numbers({v}).substr(1, Numbers({v}).size() - 2); }
std::string FieldText(double v) { return FieldText(static_cast<float>(v)); }
std::string FieldText(const std::string& v) { return "\"" + v + "\""; }
std::string FieldText(Vector2 v) { return Numbers({v.x, v.y}); }
std::string FieldText(Vector3 v) { return Numbers({v.x, v.y, v.z}); }
std::string FieldText(const Color& v) { return Numbers({v.r, v.g, v.b, v.a}); }
std::string FieldText(const Quaternion& v) { return FieldText(v.EulerAngles()) + " deg"; }

// Tells a null pointer, "none", from an object that is neither kind, "(object)".
std::string FieldTextOfObject(const Object* object) {
  if (auto* o = dynamic_cast<const SceneObject*>(object)) return o->Name();
  if (auto* c = dynamic_cast<const Component*>(object)) return c->Name();
  return object ? "(object)" : "none";
}

}  // namespace platform
