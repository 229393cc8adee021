// Material properties, copies and material files.
#include "platform/render/Material.h"

#include <atomic>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/core/FileBytes.h"
#include "platform/core/JsonTextCheck.h"
#include "platform/core/Log.h"
#include "platform/render/MaterialNames.h"
#include "platform/render/PictureFiles.h"

namespace platform {
namespace {

// Counts up from 1, one number for each material constructed; the atomic increment keeps two
// threads from drawing the same one.
uint64_t NextMaterialId() {
  static std::atomic<uint64_t> next{1};  // material files are decoded on worker threads
  return next++;
}

// Thrown by the parsing helpers below and caught in Material::FromFile, which logs it with the
// file's path, so a helper need not know which file it is reading.
struct FileError {
  std::string what;
};

Color ColorFromJson(const nlohmann::json& v, const std::string& key) {
  if (!v.is_array() || (v.size() != 3 && v.size() != 4))
    throw FileError{"\"" + key + "\" is not [r, g, b] or [r, g, b, a]"};
  // Alpha is preset to 1, so [0.2, 0.4, 0.6] gives (0.2, 0.4, 0.6, 1). The size check above keeps
  // the loop within these four slots.
  float c[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) throw FileError{"\"" + key + "\" holds something that is not a number"};
    c[i] = v[i].get<float>();
  }
  return {c[0], c[1], c[2], c[3]};
}

// Texture files are named relative to the material file, so a decoder needs nothing but the disk.
std::shared_ptr<Texture> TextureBeside(const std::string& materialPath, const std::string& fileName) {
  std::filesystem::path name(fileName);
  // Normalising first folds inner steps: "a/../b.png" becomes "b.png" and passes, while
  // "a/../../b.png" becomes "../b.png" and is refused.
  if (name.is_absolute() || name.lexically_normal().string().starts_with(".."))
    throw FileError{"texture '" + fileName + "' lies outside the material's folder"};
  std::filesystem::path file = std::filesystem::path(materialPath).parent_path() / name;
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(file);
  if (!bytes) throw FileError{"texture '" + fileName + "' is missing"};
  std::shared_ptr<Texture> texture = PictureFiles::Decode(*bytes, file.string());
  if (!texture) throw FileError{"texture '" + fileName + "' is damaged"};
  return texture;
}

// Starts from Create's defaults (opaque, lit, white) and overrides only what the file names. A
// FileError from any entry, a texture included, abandons the half-filled material.
std::shared_ptr<Material> ParseMaterialFile(const std::vector<uint8_t>& bytes, const std::string& path) {
  if (auto fault = JsonTextFault(bytes)) throw FileError{*fault};
  // The last argument turns parse exceptions off; bad text yields a discarded value instead, which
  // has to be tested before any key is looked up.
  nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw FileError{"not a JSON object"};
  std::shared_ptr<Material> m = Material::Create();
  m->SetName(doc.value("name", std::filesystem::path(path).stem().string()));
  if (doc.contains("blend")) {
    // A value that is not a string becomes nullopt here, so it gets the same message as an unknown
    // name.
    std::optional<BlendMode> blend =
        doc["blend"].is_string() ? BlendFromName(doc["blend"].get<std::string>()) : std::nullopt;
    if (!blend) throw FileError{"\"blend\" is not one of Opaque, Transparent, Additive"};
    m->SetBlend(*blend);
  }
  if (doc.contains("lit")) {
    if (!doc["lit"].is_boolean()) throw FileError{"\"lit\" is not true or false"};
    m->SetLit(doc["lit"].get<bool>());
  }
  if (doc.contains("color")) m->SetColor(ColorFromJson(doc["color"], "color"));
  // Read after "color", so a "_Color" entry in this object replaces the colour set there.
  if (doc.contains("colors")) {
    if (!doc["colors"].is_object()) throw FileError{"\"colors\" is not an object"};
    for (auto& [property, value] : doc["colors"].items()) m->SetColor(property, ColorFromJson(value, property));
  }
  if (doc.contains("textures")) {
    if (!doc["textures"].is_object()) throw FileError{"\"textures\" is not an object"};
    for (auto& [property, value] : doc["textures"].items()) {
      if (!value.is_string()) throw FileError{"texture \"" + property + "\" is not a file name"};
      m->SetTexture(property, TextureBeside(path, value.get<std::string>()));
    }
  }
  return m;
}

}  // namespace

Material::Material() : id_(NextMaterialId()) { colors_[kColor] = Color::White(); }

std::shared_ptr<Material> Material::Create(BlendMode blend, bool lit, Color color) {
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<Material> m(new Material());
  m->blend_ = blend;
  m->lit_ = lit;
  m->colors_[kColor] = color;
  return m;
}

std::shared_ptr<Material> Material::FromFile(const std::vector<uint8_t>& bytes, const std::string& path) {
  try {
    return ParseMaterialFile(bytes, path);
  } catch (const FileError& e) {
    Log::Error("Material file '" + path + "': " + e.what);
  }
  return nullptr;
}

std::shared_ptr<Material> Material::Clone() const {
  std::shared_ptr<Material> copy(new Material());
  // The assignment below copies every member, id_ included. The fresh id is kept aside and put
  // back, or the copy and its source would look like one material to a backend. Textures stay
  // shared, as only their pointers are copied.
  uint64_t id = copy->id_;
  *copy = *this;
  copy->id_ = id;
  return copy;
}

// An unset property reads as white; HasColor tells that apart from a white that was set.
Color Material::GetColor(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::White() : it->second;
}

void Material::SetColor(std::string_view property, Color color) { colors_[std::string(property)] = color; }

bool Material::HasColor(std::string_view property) const { return colors_.contains(property); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

// A null texture removes the entry, so textures_ never holds a null pointer.
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  if (texture)
    textures_[std::string(property)] = std::move(texture);
  else if (auto it = textures_.find(property); it != textures_.end())
    textures_.erase(it);
}

}  // namespace platform
