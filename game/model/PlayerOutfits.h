// The player's outfits as the save holds them: which are bought and which one is worn. Buying
// takes the price from the diamonds and puts the outfit on; the first outfit of the table is
// owned from the start. Everything is read from and written to the preference store at once,
// beside the level and the diamonds, so nothing here outlives a run or needs resetting. A bought
// or worn outfit is reported to the analytics back ends, and a change of the worn one raises
// "PlayerOutfitChangeEvent".
#pragma once
#include <memory>
#include <vector>

#include "game/config/OutfitConfigData.h"

class PlayerOutfits {
 public:
  static constexpr const char* OwnedKey = "Outfit_Owned_Key";        // bought Ids, "2|5"
  static constexpr const char* SelectedKey = "Outfit_Selected_Key";  // the worn Id

  enum class BuyResult { Bought, AlreadyOwned, NotEnoughDiamonds, NoSuchOutfit };

  // The table's outfits in the shop's order; empty while the table is not loaded.
  static std::vector<std::shared_ptr<const OutfitConfigData>> All();
  static std::shared_ptr<const OutfitConfigData> Find(int id);
  static bool Owns(int id);
  // The worn outfit: the saved one while it is owned, else the first of the table (nullptr with
  // no table).
  static std::shared_ptr<const OutfitConfigData> Selected();
  // Takes the price and puts the outfit on; changes nothing unless the answer is Bought.
  static BuyResult Buy(int id);
  // Puts on an owned outfit; false (and nothing changes) for one that is not owned.
  static bool Select(int id);

 private:
  static std::vector<int> SavedOwned();
};
