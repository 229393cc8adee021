// The door types by their EDoorType.
#pragma once
#include "game/config/ConfigDataMgr.h"
#include "game/config/DoorConfigData.h"

class DoorConfigDataMgr : public ConfigDataMgr<EDoorType, DoorConfigData> {
 public:
  using ConfigDataMgr::GetConfig;
  // By the door type's number, as a level's door list holds it; nullptr when absent.
  ValuePtr GetConfig(int id) const { return GetConfig(static_cast<EDoorType>(id)); }
};
