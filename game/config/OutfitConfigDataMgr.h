// The player's outfits by Id, in the shop's order (ascending Id); the first is worn from the start.
#pragma once
#include "game/config/ConfigDataMgr.h"
#include "game/config/OutfitConfigData.h"

class OutfitConfigDataMgr : public ConfigDataMgr<int, OutfitConfigData> {
 public:
  // The look every player starts in; nullptr with no outfits.
  ValuePtr DefaultOutfit() const { return configDict.empty() ? nullptr : configDict.begin()->second; }
};
