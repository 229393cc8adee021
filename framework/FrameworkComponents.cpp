// The framework's component registrations, part by part.
#include "framework/FrameworkComponents.h"

#include "framework/core/CoreComponents.h"
#include "framework/lang/LangComponents.h"
#include "framework/res/ResComponents.h"
#include "framework/ui/UiComponents.h"

namespace qlFW {

void RegisterFrameworkComponents() {
  RegisterCoreComponents();
  Res::RegisterResComponents();
  RegisterLangComponents();
  RegisterUiComponents();
}

}  // namespace qlFW
