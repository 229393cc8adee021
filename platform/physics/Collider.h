// Base of the collider shapes: a volume in its object's transform, offset by `center`, that the
// physics world tests for trigger contacts while the collider is enabled and active.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Shapes.h"

namespace platform {

class FieldReader;

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center;  // in the object's local space

  // The shape placed by the object's current world transform.
  virtual WorldShape ComputeWorldShape() const = 0;

  void ReadFields(const FieldReader& fields);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }
};

}  // namespace platform
