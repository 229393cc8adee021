// How a component reads its fields out of a template or scene file. Numbers, flags, text, vectors
// ([x, y] / [x, y, z]), colours ([r, g, b] or [r, g, b, a]), rotations (Euler degrees [x, y, z]),
// enums (a number, or a name from the caller's table), lists, references to objects of the same
// tree ({"ref": "Child/Path"}) and to assets ({"asset": "Icons/Common/axe"}).
// A field that is absent (or null) leaves the value as it was; a field of the wrong type records an
// error naming the file, the object path, the component and the field, and the build fails.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/FieldProbe.h"
#include "platform/assets/ResourceStore.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// What the building of a tree offers the field readers: error reports and object lookup.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // `field` names the field ("sprite", "templateList[2]"); the context adds file, object, component.
  virtual void Fail(const std::string& field, std::string_view what) = 0;
  // An object of the tree being built, by its path from the tree's root ("" or "." is the root).
  virtual SceneObject* FindObject(std::string_view path) = 0;
};

class FieldValue {
 public:
  using Json = nlohmann::ordered_json;

  FieldValue(const Json* json, FieldContext* context, std::string label)
      : json_(json), context_(context), label_(std::move(label)) {}

  // Present and not null.
  explicit operator bool() const;
  const std::string& Label() const { return label_; }
  const Json* RawJson() const { return json_; }

  bool Read(bool& out) const;
  bool Read(int& out) const;
  bool Read(float& out) const;
  bool Read(double& out) const;
  bool Read(std::string& out) const;
  bool Read(Vector2& out) const;
  bool Read(Vector3& out) const;
  bool Read(Color& out) const;
  bool Read(Quaternion& out) const;
  template <class E>
  requires std::is_enum_v<E>
  bool Read(E& out) const;
  template <class T>
  bool Read(std::shared_ptr<T>& asset) const;
  template <class C>
  bool Read(Ref<C>& target) const;
  template <class C>
  bool Read(C*& target) const;
  template <class T>
  bool Read(std::vector<T>& out) const;

  // An enum given by name ("Overlay") or by number.
  template <class E>
  bool ReadNamed(E& out, const std::vector<std::pair<std::string_view, E>>& names) const;

  bool IsArray() const;
  bool IsObject() const;
  size_t Size() const;
  FieldValue operator[](size_t index) const;
  FieldValue Member(std::string_view name) const;

  // The path of {"asset": PATH} or {"ref": PATH}; empty (after recording an error) otherwise.
  std::optional<std::string> AssetPath() const;
  std::optional<std::string> RefPath() const;

  // Records an error about this field; answers false so readers can `return Fail(...)`.
  bool Fail(std::string_view what) const;
  FieldContext* Context() const { return context_; }

 private:
  bool ReadNamedNumber(int& out, const std::vector<std::pair<std::string_view, int>>& names) const;
  SceneObject* ResolveRef() const;

  const Json* json_;
  FieldContext* context_;
  std::string label_;
};

// The fields of one component: a JSON object of name -> value.
class FieldReader {
 public:
  FieldReader(const FieldValue::Json* fields, FieldContext* context) : fields_(fields), context_(context) {}
  // Reads nothing: each Read notes its field and the member's current value (FieldProbe.h).
  explicit FieldReader(FieldProbe& probe) : fields_(nullptr), context_(nullptr), probe_(&probe) {}

  FieldValue Field(std::string_view name) const;
  bool Has(std::string_view name) const { return static_cast<bool>(Field(name)); }
  template <class T>
  bool Read(std::string_view name, T& out) const {
    if (probe_) return probe_->Note(name, FieldText(out));
    FieldValue value = Field(name);
    return value && value.Read(out);
  }
  template <class E>
  bool ReadNamed(std::string_view name, E& out, const std::vector<std::pair<std::string_view, E>>& names) const {
    if (probe_) {
      for (auto& [text, value] : names)
        if (value == out) return probe_->Note(name, std::string(text));
      return probe_->Note(name, FieldText(out));
    }
    FieldValue value = Field(name);
    return value && value.ReadNamed(out, names);
  }
  FieldContext* Context() const { return context_; }

 private:
  const FieldValue::Json* fields_;
  FieldContext* context_;
  FieldProbe* probe_ = nullptr;
};

// ---- templates -----------------------------------------------------------------------------

template <class E>
requires std::is_enum_v<E>
bool FieldValue::Read(E& out) const {
  int number = 0;
  if (!Read(number)) return false;
  out = static_cast<E>(number);
  return true;
}

template <class E>
bool FieldValue::ReadNamed(E& out, const std::vector<std::pair<std::string_view, E>>& names) const {
  std::vector<std::pair<std::string_view, int>> table;
  table.reserve(names.size());
  for (auto& [name, value] : names) table.emplace_back(name, static_cast<int>(value));
  int number = 0;
  if (!ReadNamedNumber(number, table)) return false;
  out = static_cast<E>(number);
  return true;
}

template <class T>
bool FieldValue::Read(std::shared_ptr<T>& asset) const {
  std::optional<std::string> path = AssetPath();
  if (!path) return false;
  std::shared_ptr<T> loaded = ResourceStore::Current().Load<T>(*path);
  if (!loaded) return Fail("no asset of the field's type at '" + *path + "'");
  asset = std::move(loaded);
  return true;
}

template <class C>
bool FieldValue::Read(Ref<C>& target) const {
  C* found = nullptr;
  if (!Read(found)) return false;
  target = found;
  return true;
}

template <class C>
bool FieldValue::Read(C*& target) const {
  SceneObject* object = ResolveRef();
  if (!object) return false;
  C* found = nullptr;
  if constexpr (std::is_same_v<C, SceneObject>)
    found = object;
  else if constexpr (std::is_base_of_v<Transform, C>)
    found = dynamic_cast<C*>(&object->GetTransform());
  else
    found = object->GetComponent<C>();
  if (!found) return Fail("the object '" + *RefPath() + "' has no component of the field's type");
  target = found;
  return true;
}

template <class T>
bool FieldValue::Read(std::vector<T>& out) const {
  if (!IsArray()) return Fail("expected a list");
  std::vector<T> items(Size());
  for (size_t i = 0; i < items.size(); ++i)
    if (!(*this)[i].Read(items[i])) return false;
  out = std::move(items);
  return true;
}

}  // namespace platform
