// Component state changes; the hooks themselves are run by the Engine.
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace platform {

// Freed without a teardown (a scene dropped while hooks kept filling it): the frame loop must
// not call it again.
Component::~Component() {
  if (liveIndex_ < 0) return;
  if (Engine* engine = Engine::TryCurrent()) engine->LeaveLive(*this);
}

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
const std::string& Component::Name() const { return owner_->Name(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || !owner_->ActiveInHierarchy()) return;
  if (enabled)
    Engine::Current().ActivateComponent(*this);
  else
    Engine::Current().DeactivateComponent(*this);
}

void Component::Destroy(float delay) { Engine::Current().QueueDestroy(*this, delay); }

}  // namespace platform
