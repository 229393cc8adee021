// Reading component fields out of JSON values, with errors that say where the value sits.
#include "platform/assets/FieldReader.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Looks up JSON values by field name, index or member and converts them to engine types. Each
// value carries a label that grows as it is descended into, so an error can name the exact spot.
// Conversions report a wrong type through one failure path and leave the caller's variable
// unchanged. Object references are resolved through the context of the tree being built.
bool ReadNumbers(const FieldValue::Json& json, float* out, size_t count) {
  if (!json.is_array() || json.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!json[i].is_number()) return false;
    // Elements before a bad one are already written when this fails, so callers pass a local array
    // and copy it only on success.
    out[i] = json[i].get<float>();
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA", as colour pickers write them.
bool ReadHexColor(const std::string& text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 255 and stays so for the six-digit form.
  uint8_t channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    // Index i counts digits after the '#', two per channel: in "#1A2B3C", i = 0 reads '1' and 'A',
    // giving 1 * 16 + 10 = 26.
    int high = HexDigit(text[i + 1]), low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    if (high < 0 || low < 0) return false;
    channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
  }
  out = Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
  return true;
}

}  // namespace

// The scalar, vector and colour reads dereference the JSON pointer without a check, so this test
// must pass before they are called. FieldReader does that for its callers.
FieldValue::operator bool() const { return json_ && !json_->is_null(); }

// Without a context the error goes to the log instead, and no build is told of it.
bool FieldValue::Fail(std::string_view what) const {
  if (context_)
    context_->Fail(label_, what);
  else
    Log::Error("field '" + label_ + "': " + std::string(what));
  return false;
}

bool FieldValue::Read(bool& out) const {
  if (!json_->is_boolean()) return Fail("expected true or false");
  out = json_->get<bool>();
  return true;
}

bool FieldValue::Read(int& out) const {
  if (!json_->is_number()) return Fail("expected a whole number");
  double value = json_->get<double>();
  // Checked as a double before the cast, since casting an out-of-range double to int is undefined.
  // 3.0 is accepted as 3; 3.5 and 1e10 are refused.
  if (value != std::floor(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return Fail("expected a whole number");
  out = static_cast<int>(value);
  return true;
}

bool FieldValue::Read(float& out) const {
  if (!json_->is_number()) return Fail("expected a number");
  out = json_->get<float>();
  return true;
}

bool FieldValue::Read(double& out) const {
  if (!json_->is_number()) return Fail("expected a number");
  out = json_->get<double>();
  return true;
}

bool FieldValue::Read(std::string& out) const {
  if (!json_->is_string()) return Fail("expected a text");
  out = json_->get<std::string>();
  return true;
}

bool FieldValue::Read(Vector2& out) const {
  float v[2];
  if (!ReadNumbers(*json_, v, 2)) return Fail("expected [x, y]");
  out = {v[0], v[1]};
  return true;
}

bool FieldValue::Read(Vector3& out) const {
  float v[3];
  if (!ReadNumbers(*json_, v, 3)) return Fail("expected [x, y, z]");
  out = {v[0], v[1], v[2]};
  return true;
}

bool FieldValue::Read(Color& out) const {
  float v[4] = {0, 0, 0, 1};
  // A text that is not a valid hex colour falls through: it is no array either, so it ends at the
  // shared error below.
  if (json_->is_string() && ReadHexColor(json_->get<std::string>(), out)) return true;
  // A three-number list fails the first call on its size, before anything is written, so the alpha
  // of 1 set above survives.
  if (ReadNumbers(*json_, v, 4) || ReadNumbers(*json_, v, 3)) {
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  return Fail("expected a colour [r, g, b], [r, g, b, a] or \"#RRGGBB\"");
}

bool FieldValue::Read(Quaternion& out) const {
  float v[3];
  if (!ReadNumbers(*json_, v, 3)) return Fail("expected Euler angles [x, y, z] in degrees");
  out = Quaternion::Euler(v[0], v[1], v[2]);
  return true;
}

// An integer is taken without looking it up in the names. Text must match a name exactly, case
// included. Anything else, even 2.0, fails with the list of choices.
bool FieldValue::ReadNamedNumber(int& out, const std::vector<std::pair<std::string_view, int>>& names) const {
  if (json_->is_number_integer()) return Read(out);
  if (json_->is_string()) {
    const std::string& text = json_->get_ref<const std::string&>();
    for (auto& [name, value] : names)
      if (name == text) {
        out = value;
        return true;
      }
  }
  std::string choices;
  for (auto& [name, value] : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
  return Fail("expected one of " + choices);
}

bool FieldValue::IsArray() const { return json_ && json_->is_array(); }
bool FieldValue::IsObject() const { return json_ && json_->is_object(); }
size_t FieldValue::Size() const { return IsArray() ? json_->size() : 0; }

// An index past the end, or a value that is no list, yields an absent value instead of an error.
// The label gains the index, as in "items[2]".
FieldValue FieldValue::operator[](size_t index) const {
  const Json* element = index < Size() ? &(*json_)[index] : nullptr;
  return FieldValue(element, context_, label_ + "[" + std::to_string(index) + "]");
}

// A missing member likewise gives an absent value, labelled like "items[2].name".
FieldValue FieldValue::Member(std::string_view name) const {
  const Json* member = nullptr;
  if (IsObject())
    if (auto it = json_->find(name); it != json_->end()) member = &*it;
  return FieldValue(member, context_, label_ + "." + std::string(name));
}

namespace {

std::optional<std::string> PathOf(const FieldValue::Json& json, const char* key) {
  if (!json.is_object()) return std::nullopt;
  auto it = json.find(key);
  if (it == json.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::optional<std::string> FieldValue::AssetPath() const {
  std::optional<std::string> path = PathOf(*json_, "asset");
  if (!path) Fail("expected an asset reference {\"asset\": \"Folder/Name\"}");
  return path;
}

std::optional<std::string> FieldValue::RefPath() const {
  std::optional<std::string> path = PathOf(*json_, "ref");
  if (!path) Fail("expected an object reference {\"ref\": \"Child/Path\"}");
  return path;
}

// Null means the error is already recorded, either by RefPath for a malformed reference or here
// for a path that finds nothing, so callers just stop.
SceneObject* FieldValue::ResolveRef() const {
  std::optional<std::string> path = RefPath();
  if (!path) return nullptr;
  SceneObject* object = context_ ? context_->FindObject(*path) : nullptr;
  if (!object) Fail("no object at '" + *path + "' in this tree");
  return object;
}

// Never fails: a missing name gives a value that tests false, which is how readers skip the field
// and keep the member's current setting.
FieldValue FieldReader::Field(std::string_view name) const {
  const FieldValue::Json* value = nullptr;
  if (fields_ && fields_->is_object())
    if (auto it = fields_->find(name); it != fields_->end()) value = &*it;
  return FieldValue(value, context_, std::string(name));
}

}  // namespace platform
