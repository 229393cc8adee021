// The general-values table: exported with the others, not read by the game.
#pragma once
#include <string>
#include <tuple>

#include "game/config/tables/ConfigTable.h"

struct BaseConfigItem {
  static constexpr std::string_view TableName = "BaseConfig";
  int Id = 0;
  std::string Value;

  BaseConfigItem Clone() const { return *this; }
  bool operator==(const BaseConfigItem&) const = default;
  static constexpr auto Fields() {
    return std::tuple{Field("Id", &BaseConfigItem::Id), Field("Value", &BaseConfigItem::Value)};
  }
};

using BaseConfig = ConfigTable<BaseConfigItem>;
