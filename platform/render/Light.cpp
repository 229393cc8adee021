// Registration with the renderer.
#include "platform/render/Light.h"

#include "platform/assets/FieldReader.h"
#include "platform/render/Renderer.h"

namespace platform {

// Hands the renderer a raw pointer to this light while it is enabled; OnDisable must withdraw it
// before the light dies.
void Light::OnEnable() { Renderer::Get().Add(this); }
void Light::OnDisable() { Renderer::Get().Remove(this); }

void Light::ReadFields(const FieldReader& fields) {
  fields.Read("color", color);
  fields.Read("intensity", intensity);
}

}  // namespace platform
