// A door type: its template, the pause of a role after the door breaks, and the hit points of
// the player's and of the rival's copy.
#pragma once
#include <memory>
#include <string>

#include "game/config/AbstractConfigData.h"
#include "game/config/ConfigEnums.h"
#include "game/config/tables/DoorConfig.h"

struct DoorConfigData : AbstractConfigData<EDoorType> {
  using Item = DoorConfigItem;  // the table row it is converted from

  std::string Res;
  float OpenWait = 0;  // seconds
  int Hp = 0;
  int NpcHp = 0;

  DoorConfigData(EDoorType type, std::string res, int hp, int npcHp, float openWait);

  static std::shared_ptr<const DoorConfigData> Convert(const DoorConfigItem& item);
};
