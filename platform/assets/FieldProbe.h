// Reading a live component's fields back, for the debug view: a FieldReader made over a probe
// writes nothing; each field the component's reader asks for is noted with the current value of
// the member it would read into (a field read into a temporary shows that temporary's start).
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class FieldProbe {
 public:
  struct Field {
    std::string name, value;
  };
  // Answers false, so a reader goes on as if the field were absent.
  bool Note(std::string_view name, std::string value) {
    fields_.push_back({std::string(name), std::move(value)});
    return false;
  }
  const std::vector<Field>& Fields() const { return fields_; }

 private:
  std::vector<Field> fields_;
};

std::string FieldText(bool v);
std::string FieldText(int v);
std::string FieldText(float v);
std::string FieldText(double v);
std::string FieldText(const std::string& v);
std::string FieldText(Vector2 v);
std::string FieldText(Vector3 v);
std::string FieldText(const Color& v);
std::string FieldText(const Quaternion& v);
// The name of a scene object or component; "none" for nothing.
std::string FieldTextOfObject(const Object* object);

template <class E>
requires std::is_enum_v<E> std::string FieldText(E v) { return FieldText(static_cast<int>(v)); }
template <class T>
std::string FieldText(const std::shared_ptr<T>& asset) {
  if (!asset) return "none";
  if constexpr (requires { asset->Name(); })
    return "asset " + std::string(asset->Name());
  else
    return "asset";
}
template <class C>
std::string FieldText(const Ref<C>& ref) {
  return FieldTextOfObject(ref.Get());
}
template <class C>
std::string FieldText(C* const& target) {
  return FieldTextOfObject(target);
}
template <class T>
std::string FieldText(const std::vector<T>& list) {
  std::string text = "[";
  for (size_t i = 0; i < list.size() && i < 4; ++i) text += (i ? ", " : "") + FieldText(list[i]);
  return text + (list.size() > 4 ? ", ... " + std::to_string(list.size()) + " items]" : "]");
}

}  // namespace platform
