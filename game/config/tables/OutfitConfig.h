// The outfit table: one row per look the player can wear, with its name (a key of the text
// table), the outfit model that dresses the runner (Roles/Outfits/<Model>) and its price in
// diamonds. The first row is the look every player starts in, and costs nothing.
#pragma once
#include <string>
#include <tuple>

#include "game/config/tables/ConfigTable.h"
#include "game/config/tables/ConfigTableMgr.h"

struct OutfitConfigItem {
  static constexpr std::string_view TableName = "OutfitConfig";
  int Id = 0;
  std::string Name;
  std::string Model;
  int Price = 0;

  OutfitConfigItem Clone() const { return *this; }
  bool operator==(const OutfitConfigItem&) const = default;
  static constexpr auto Fields() {
    return std::tuple{Field("Id", &OutfitConfigItem::Id), Field("Name", &OutfitConfigItem::Name),
                      Field("Model", &OutfitConfigItem::Model), Field("Price", &OutfitConfigItem::Price)};
  }
};

using OutfitConfig = ConfigTable<OutfitConfigItem>;
using OutfitConfigMgr = ConfigTableMgr<OutfitConfig>;
