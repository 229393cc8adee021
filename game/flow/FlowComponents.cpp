// The entry component and the level scene's flow controller.
#include "game/flow/FlowComponents.h"

#include "game/flow/GameMain.h"
#include "game/flow/GameStart.h"
#include "platform/assets/ComponentRegistry.h"

void RegisterFlowComponents() {
  platform::ComponentRegistry::Register<GameStart>("GameStart");
  platform::ComponentRegistry::Register<GameMain>("GameMain");
}
