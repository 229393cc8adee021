// The framework's per-frame pump.
#include "framework/core/qlFWBase.h"

#include "framework/core/OneThreadSynchronizationContext.h"

namespace qlFW {

void qlFWBase::Init() {
  platform::SynchronizationContext::SetSynchronizationContext(&OneThreadSynchronizationContext::Instance());
}

void qlFWBase::OnFrame() { OneThreadSynchronizationContext::Instance().RunPending(); }

}  // namespace qlFW
