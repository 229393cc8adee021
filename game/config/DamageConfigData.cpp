// Damage records from damage rows.
#include "game/config/DamageConfigData.h"

#include "game/config/tables/ConfigConvert.h"

// The door type goes to the base as the record's Id, which is the key its manager stores it under.
DamageConfigData::DamageConfigData(EDoorType door, EDamageType damageType, float interval, float damage,
                                   std::vector<float> damages)
    : AbstractConfigData<EDoorType>(door),
      DamageType(damageType),
      Interval(interval),
      Damage(damage),
      Damages(std::move(damages)) {}

// The casts do not test the row's numbers against the enumerations, so rows should pass
// CheckLoadedRows first, as Fill in GameConfig.cpp arranges before it calls AddConfig.
std::shared_ptr<const DamageConfigData> DamageConfigData::Convert(const DamageConfigItem& item) {
  return std::make_shared<const DamageConfigData>(
      static_cast<EDoorType>(item.Id), static_cast<EDamageType>(item.DamageType), item.interval, item.DamageValue,
      ConfigConvert::ConvertToFloatArray(item.OtherDamages));
}
