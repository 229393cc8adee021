// Material fields of renderers in templates and scenes.
#include "platform/render/MaterialFields.h"

#include <nlohmann/json.hpp>

#include "platform/assets/FieldReader.h"
#include "platform/render/MaterialNames.h"
#include "platform/render/Texture.h"

namespace platform {
namespace {

// Turns a component's material field into a Material. ReadMaterialField chooses by shape: an
// object with an "asset" key is read as a shared asset, and any other object is built here as a
// new material. Members left out take the defaults of opaque, lit and white, and the first
// malformed one ends the read with null, so no half-filled material gets out.
std::shared_ptr<Material> ReadInline(const FieldValue& value) {
  std::shared_ptr<Material> m = Material::Create();
  if (FieldValue b = value.Member("blend")) {
    std::string name;
    if (!b.Read(name)) return nullptr;
    std::optional<BlendMode> blend = BlendFromName(name);
    if (!blend) {
      b.Fail("expected one of Opaque, Transparent, Additive");
      return nullptr;
    }
    m->SetBlend(*blend);
  }
  bool lit = true;
  if (FieldValue l = value.Member("lit"); l && !l.Read(lit)) return nullptr;
  m->SetLit(lit);
  Color color = Color::White();
  if (FieldValue c = value.Member("color"); c && !c.Read(color)) return nullptr;
  m->SetColor(color);
  if (FieldValue textures = value.Member("textures")) {
    if (!textures.IsObject()) {
      textures.Fail("expected an object of texture property -> {\"asset\": PATH}");
      return nullptr;
    }
    for (auto it = textures.RawJson()->begin(); it != textures.RawJson()->end(); ++it) {
      const std::string& property = it.key();
      std::shared_ptr<Texture> texture;
      // Looks the property up again through Member because Read needs a FieldValue, which the raw
      // JSON iterator does not give.
      if (!textures.Member(property).Read(texture)) return nullptr;
      m->SetTexture(property, std::move(texture));
    }
  }
  return m;
}

}  // namespace

std::shared_ptr<Material> ReadMaterialField(const FieldValue& value) {
  if (!value.IsObject()) {
    value.Fail("expected a material asset or a material object");
    return nullptr;
  }
  // "asset" wins over everything beside it: a "color" in the same object is ignored.
  if (value.RawJson()->contains("asset")) {
    std::shared_ptr<Material> shared;
    return value.Read(shared) ? shared : nullptr;
  }
  return ReadInline(value);
}

}  // namespace platform
