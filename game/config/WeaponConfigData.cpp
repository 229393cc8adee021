// Tool records from tool rows.
#include "game/config/WeaponConfigData.h"

// Turns a tool row into a read-only shared record. The Id doubles as the weapon type, so the
// table's Ids have to agree with the values of EWeaponType. The row's Wake text ends up as the
// Walk state.
WeaponConfigData::WeaponConfigData(int id, std::string res, std::string icon, EDoorType doorType, int exclusion,
                                   std::string idle, std::string wake, std::string doubt, std::string attack)
    : AbstractConfigData<int>(id),
      Res(std::move(res)),
      Icon(std::move(icon)),
      Door(doorType),
      weapon(static_cast<EWeaponType>(id)),
      Exclusion(exclusion),
      Idle(std::move(idle)),
      Walk(std::move(wake)),
      Doubt(std::move(doubt)),
      Attack(std::move(attack)) {}

// The texts go in by position, so a swapped pair would still compile.
std::shared_ptr<const WeaponConfigData> WeaponConfigData::Convert(const WeaponConfigItem& item) {
  return std::make_shared<const WeaponConfigData>(item.Id, item.ResName, item.Icon,
                                                  static_cast<EDoorType>(item.MatchDoor), item.Exclusion, item.Idle,
                                                  item.Wake, item.Doubt, item.Attack);
}
