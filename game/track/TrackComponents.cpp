// The track's component registrations.
#include "game/track/TrackComponents.h"

#include "game/track/BrickDoor.h"
#include "game/track/GlassDoor.h"
#include "game/track/IronDoor.h"
#include "game/track/LevelRoad.h"
#include "game/track/LevelRoadMgr.h"
#include "game/track/PasswordDoor.h"
#include "game/track/WoodDoor.h"
#include "game/track/WoodDoor2.h"
#include "game/track/WoodDoorParticle.h"
#include "platform/assets/ComponentRegistry.h"

// Registers the track's component classes, each under a string equal to its class name. The name
// and the template argument of a line belong together: a class renamed on one side only would be
// registered under a name that no longer matches it. A new door kind needs its own line here.
void RegisterTrackComponents() {
  using platform::ComponentRegistry;
  ComponentRegistry::Register<LevelRoadMgr>("LevelRoadMgr");
  ComponentRegistry::Register<LevelRoad>("LevelRoad");
  ComponentRegistry::Register<RoadStart>("RoadStart");
  ComponentRegistry::Register<RoadMain>("RoadMain");
  ComponentRegistry::Register<RoadEnd>("RoadEnd");
  ComponentRegistry::Register<WoodDoor>("WoodDoor");
  ComponentRegistry::Register<WoodDoor2>("WoodDoor2");
  ComponentRegistry::Register<WoodDoorParticle>("WoodDoorParticle");
  ComponentRegistry::Register<GlassDoor>("GlassDoor");
  ComponentRegistry::Register<BrickDoor>("BrickDoor");
  ComponentRegistry::Register<IronDoor>("IronDoor");
  // PasswordDoor adds nothing to IronDoor, but as a type of its own it can have its own name here.
  ComponentRegistry::Register<PasswordDoor>("PasswordDoor");
}
