// The entry component, the level scene's flow controller and its level controller.
#include "game/flow/FlowComponents.h"

#include "game/flow/GameMain.h"
#include "game/flow/GamePlay.h"
#include "game/flow/GameStart.h"
#include "platform/assets/ComponentRegistry.h"

void RegisterFlowComponents() {
  platform::ComponentRegistry::Register<GameStart>("GameStart");
  platform::ComponentRegistry::Register<GameMain>("GameMain");
  platform::ComponentRegistry::Register<GamePlay>("GamePlay");
}
