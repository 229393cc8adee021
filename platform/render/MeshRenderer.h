// Draws its object's MeshFilter mesh with a material, seen by the cameras whose culling mask
// holds its layer. GetMaterial() gives this renderer its own copy of the shared material on the
// first call (so changes touch this object only); SharedMaterial() is the material as shared.
#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace platform {

class FieldReader;
class MeshFilter;

class MeshRenderer : public Component {
 public:
  int layer = 0;

  const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // This renderer's own material: a copy of the shared one, made on the first call.
  const std::shared_ptr<Material>& GetMaterial();
  // Makes `material` this renderer's own (no copy is made later).
  void SetMaterial(std::shared_ptr<Material> material);

  // "material": a material asset ({"asset": "Materials/Glass"}) or the material itself
  // ({"blend": "Transparent", "lit": false, "color": [1, 1, 1, 0.5], "mainTexture": {"asset": ...}}).
  void ReadFields(const FieldReader& fields);

 protected:
  std::unique_ptr<Component> Copy() const override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }

 private:
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
};

}  // namespace platform
