// A sphere collider of `radius` around `center`, scaled by the object's largest world scale.
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  WorldShape ComputeWorldShape() const override;
  void ReadFields(const FieldReader& fields);

 protected:
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }
};

}  // namespace platform
