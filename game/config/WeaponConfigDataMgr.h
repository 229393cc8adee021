// The tools by Id, the tool that opens each door type, and the three tools offered at a door.
#pragma once
#include <vector>

#include "game/config/ConfigDataMgr.h"
#include "game/config/WeaponConfigData.h"
#include "game/config/tables/OrderedMap.h"

class WeaponConfigDataMgr : public ConfigDataMgr<int, WeaponConfigData> {
 public:
  using ConfigDataMgr::AddConfig;
  using ConfigDataMgr::GetConfig;

  // Stores by Id, and as the tool of its door type (a later tool for a door type replaces the
  // earlier one there).
  void AddConfig(ValuePtr t) override;

  // The tool that opens the door type; throws std::out_of_range when no tool does.
  ValuePtr GetConfig(EDoorType doorType) const;

  // The fitting tool and two other different tools, never the fitting tool's excluded one,
  // in shuffled order. Throws like GetConfig for a door type without a tool.
  std::vector<ValuePtr> GetRandomConfigs(EDoorType doorType) const;

 private:
  OrderedMap<EDoorType, ValuePtr> weaponDict;  // in the order the door types first arrived
};
