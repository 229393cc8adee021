// How a surface is drawn: a colour ("_Color"), textures by property name ("_MainTex"), lit by the
// scene's directional light and ambient or unlit, and opaque, transparent (alpha-blended) or
// additive. Renderers share a material until one asks for its own copy.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

class Texture;

enum class BlendMode { Opaque, Transparent, Additive };

class Material {
 public:
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kMainTex = "_MainTex";

  static std::shared_ptr<Material> Create(BlendMode blend = BlendMode::Opaque, bool lit = true,
                                          Color color = Color::White());
  // A material file's bytes (".mat", JSON; see docs/engine.md); empty after logging when damaged.
  static std::shared_ptr<Material> FromFile(const std::vector<uint8_t>& bytes, const std::string& path);

  // An independent copy with the same properties.
  std::shared_ptr<Material> Clone() const;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) { blend_ = blend; }
  bool Lit() const { return lit_; }
  void SetLit(bool lit) { lit_ = lit; }

  Color GetColor(std::string_view property = kColor) const;
  void SetColor(std::string_view property, Color color);
  void SetColor(Color color) { SetColor(kColor, color); }
  bool HasColor(std::string_view property) const;

  std::shared_ptr<Texture> GetTexture(std::string_view property = kMainTex) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTex); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTex, std::move(texture)); }

  // Identifies the material in a backend's batches.
  uint64_t Id() const { return id_; }

 private:
  Material();

  std::string name_;
  BlendMode blend_ = BlendMode::Opaque;
  bool lit_ = true;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  uint64_t id_ = 0;
};

}  // namespace platform
