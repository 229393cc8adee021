// The tuning component, with its field reader.
#include "game/model/ModelComponents.h"

#include "game/model/SimpleConfig.h"
#include "platform/assets/ComponentRegistry.h"

void RegisterModelComponents() { platform::ComponentRegistry::Register<SimpleConfig>("SimpleConfig"); }
