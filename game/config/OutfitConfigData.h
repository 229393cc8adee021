// An outfit: its name in the shop (a key of the text table), the model that dresses the runner and its price in
// diamonds.
#pragma once
#include <memory>
#include <string>

#include "game/config/AbstractConfigData.h"
#include "game/config/tables/OutfitConfig.h"

struct OutfitConfigData : AbstractConfigData<int> {
  using Item = OutfitConfigItem;  // the table row it is converted from

  std::string Name;   // its key in the text table
  std::string Model;  // Roles/Outfits/<Model>
  int Price = 0;

  OutfitConfigData(int id, std::string name, std::string model, int price);

  // The outfit model's template path.
  std::string ModelPath() const { return "Roles/Outfits/" + Model; }

  static std::shared_ptr<const OutfitConfigData> Convert(const OutfitConfigItem& item);
};
