// A box collider: `size` along the object's local axes, centred on `center`.
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};

  WorldShape ComputeWorldShape() const override;
  void ReadFields(const FieldReader& fields);

 protected:
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }
};

}  // namespace platform
