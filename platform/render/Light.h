// A directional light: shines along its object's forward axis with a colour and intensity on
// every lit material. The scene uses the first enabled one; ambient light comes from the renderer.
#pragma once
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

class FieldReader;

class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1.0f;

  void ReadFields(const FieldReader& fields);

 protected:
  std::unique_ptr<Component> Copy() const override { return CopyOf(*this); }
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameHooks() const override { return false; }
};

}  // namespace platform
