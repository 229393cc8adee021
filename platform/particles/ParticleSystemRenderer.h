// Draws the ParticleSystem on its object as camera-facing squares with a material (its colour
// tints every particle; its "_MainTex" is the particle's picture, a soft round spot without one;
// additive materials add light, others blend). Cameras see it when their mask holds its layer.
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace platform {

class FieldReader;
class ParticleSystem;

class ParticleSystemRenderer : public Component, public BillboardSource {
 public:
  int layer = 0;

  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  int DrawLayer() const override { return layer; }
  void CollectBillboards(const Camera& camera, std::vector<BillboardBatch>& out) override;

  void ReadFields(const FieldReader& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace platform
