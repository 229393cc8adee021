// Hands a particle system's billboards to the renderer.
#include "platform/particles/ParticleSystemRenderer.h"

#include "platform/assets/FieldReader.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MaterialFields.h"

namespace platform {

// While enabled, this is registered with the renderer as a billboard source, and each collection
// adds at most one batch, pairing the material with the billboards of the particle system on the
// same object.
void ParticleSystemRenderer::OnEnable() { Renderer::Get().Add(static_cast<BillboardSource*>(this)); }
void ParticleSystemRenderer::OnDisable() { Renderer::Get().Remove(static_cast<BillboardSource*>(this)); }

void ParticleSystemRenderer::CollectBillboards(const Camera&, std::vector<BillboardBatch>& out) {
  ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || !system->IsActiveAndEnabled() || system->Billboards().empty()) return;
  out.push_back({material_, system->Billboards()});
}

void ParticleSystemRenderer::ReadFields(const FieldReader& fields) {
  fields.Read("layer", layer);
  if (FieldValue value = fields.Field("material")) {
    // A material that can't be read leaves the current one in place.
    if (std::shared_ptr<Material> m = ReadMaterialField(value)) material_ = std::move(m);
  }
}

}  // namespace platform
