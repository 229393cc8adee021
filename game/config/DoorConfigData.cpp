// Door records from door rows.
#include "game/config/DoorConfigData.h"

// Convert casts the row's number to a door type and hands the rest to the constructor, whose
// arguments put both hit points before the wait.
DoorConfigData::DoorConfigData(EDoorType type, std::string res, int hp, int npcHp, float openWait)
    : AbstractConfigData<EDoorType>(type), Res(std::move(res)), OpenWait(openWait), Hp(hp), NpcHp(npcHp) {}

std::shared_ptr<const DoorConfigData> DoorConfigData::Convert(const DoorConfigItem& item) {
  return std::make_shared<const DoorConfigData>(static_cast<EDoorType>(item.Id), item.ResName, item.Hp, item.NpcHp,
                                                item.WaitSceonds);
}
