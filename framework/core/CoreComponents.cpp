// The framework core's scene components.
#include "framework/core/CoreComponents.h"

#include "framework/core/ShowFPS.h"
#include "platform/assets/ComponentRegistry.h"

namespace qlFW {

void RegisterCoreComponents() { platform::ComponentRegistry::Register<ShowFPS>("ShowFPS"); }

}  // namespace qlFW
