// Registration with the renderer, and shared versus own materials.
#include "platform/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "platform/assets/FieldReader.h"
#include "platform/render/MaterialFields.h"
#include "platform/render/Renderer.h"

namespace platform {

void MeshRenderer::OnEnable() { Renderer::Get().Add(this); }
void MeshRenderer::OnDisable() { Renderer::Get().Remove(this); }

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

// A renderer with a material of its own gives the copy one of its own too.
std::unique_ptr<Component> MeshRenderer::Copy() const {
  std::unique_ptr<Component> copy = CopyOf(*this);
  auto& renderer = static_cast<MeshRenderer&>(*copy);
  if (ownsMaterial_ && material_) renderer.material_ = material_->Clone();
  return copy;
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
  if (!ownsMaterial_) {
    material_ = material_ ? material_->Clone() : Material::Create();
    ownsMaterial_ = true;
  }
  return material_;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = material_ != nullptr;
}

void MeshRenderer::ReadFields(const FieldReader& fields) {
  fields.Read("layer", layer);
  if (FieldValue value = fields.Field("material")) {
    if (std::shared_ptr<Material> m = ReadMaterialField(value)) SetSharedMaterial(std::move(m));
  }
}

}  // namespace platform
