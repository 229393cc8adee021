// Outfit records from outfit rows.
#include "game/config/OutfitConfigData.h"

// Turns an outfit row into a read-only shared record; the strings are taken by value and moved
// into place, so the record owns its texts and does not depend on the row staying alive.
OutfitConfigData::OutfitConfigData(int id, std::string name, std::string model, int price)
    : AbstractConfigData<int>(id), Name(std::move(name)), Model(std::move(model)), Price(price) {}

std::shared_ptr<const OutfitConfigData> OutfitConfigData::Convert(const OutfitConfigItem& item) {
  return std::make_shared<const OutfitConfigData>(item.Id, item.Name, item.Model, item.Price);
}
