// Registration of the game's interface components.
#include "game/ui/UiGameComponents.h"

#include "game/ui/OperationClickGuide.h"
#include "game/ui/OperationSlideGuide.h"
#include "game/ui/OperationSlideUpGuide.h"
#include "platform/assets/ComponentRegistry.h"

void RegisterUiGameComponents() {
  platform::ComponentRegistry::Register<OperationClickGuide>("OperationClickGuide");
  platform::ComponentRegistry::Register<OperationSlideGuide>("OperationSlideGuide");
  platform::ComponentRegistry::Register<OperationSlideUpGuide>("OperationSlideUpGuide");
}
