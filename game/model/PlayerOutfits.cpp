// Buying and wearing outfits.
#include "game/model/PlayerOutfits.h"

#include <algorithm>
#include <string>

#include "framework/sdk/DataSDKManager.h"
#include "game/config/GameConfig.h"
#include "game/config/OutfitConfigDataMgr.h"
#include "game/config/tables/ConfigConvert.h"
#include "game/model/EventDispatch.h"
#include "game/model/LevelModel.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"

using qlFW::SDK::DataSDKManager;

namespace {

// Writes the list in the form SavedOwned reads back: {2, 5} becomes "2|5", with the separator
// before each id except the first. An empty list gives an empty string, which SavedOwned turns
// into an empty list again.
std::string JoinIds(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += (text.empty() ? "" : "|") + std::to_string(id);
  return text;
}

void Report(const char* eventName, const qlFW::SDK::EventDataMap& data) {
  DataSDKManager::Instance().SendEvent(eventName, std::nullopt, data);
}

}  // namespace

std::vector<std::shared_ptr<const OutfitConfigData>> PlayerOutfits::All() {
  auto outfits = GameConfig::Get<OutfitConfigDataMgr>();
  return outfits ? outfits->GetAllConfig() : std::vector<std::shared_ptr<const OutfitConfigData>>{};
}

std::shared_ptr<const OutfitConfigData> PlayerOutfits::Find(int id) {
  auto outfits = GameConfig::Get<OutfitConfigDataMgr>();
  return outfits ? outfits->GetConfig(id) : nullptr;
}

// Ids the table no longer has stay in the save untouched: a later table may bring them back.
std::vector<int> PlayerOutfits::SavedOwned() {
  const std::string saved = platform::Prefs::GetString(OwnedKey);
  return saved.empty() ? std::vector<int>{} : ConfigConvert::ConvertToIntArray(saved);
}

// The table's default outfit counts as owned without an entry in the save. For other ids both a
// saved entry and a table row are needed, so a bought outfit whose row is gone is not owned while
// the row is missing, though its id stays saved.
bool PlayerOutfits::Owns(int id) {
  auto outfits = GameConfig::Get<OutfitConfigDataMgr>();
  auto first = outfits ? outfits->DefaultOutfit() : nullptr;
  if (first && first->Id == id) return true;
  const std::vector<int> owned = SavedOwned();
  return Find(id) && std::find(owned.begin(), owned.end(), id) != owned.end();
}

std::shared_ptr<const OutfitConfigData> PlayerOutfits::Selected() {
  auto outfits = GameConfig::Get<OutfitConfigDataMgr>();
  if (!outfits) return nullptr;
  const int saved = platform::Prefs::GetInt(SelectedKey, 0);
  // Zero means that no choice has been saved yet, so it falls through to the default without the
  // warning.
  if (saved != 0 && Owns(saved)) return outfits->GetConfig(saved);
  if (saved != 0)
    platform::Log::Warning("the saved outfit " + std::to_string(saved) + " is not owned; the first is worn");
  return outfits->DefaultOutfit();
}

PlayerOutfits::BuyResult PlayerOutfits::Buy(int id) {
  auto outfit = Find(id);
  if (!outfit) return BuyResult::NoSuchOutfit;
  if (Owns(id)) return BuyResult::AlreadyOwned;
  LevelModel& model = LevelModel::Instance();
  if (model.diamond < outfit->Price) return BuyResult::NotEnoughDiamonds;
  model.diamond -= outfit->Price;
  model.SaveDiamond();
  // The raw saved list is extended, not one filtered by the table, so ids without a row survive
  // the rewrite. The Owns check above has already ruled out a duplicate entry and a second
  // payment.
  std::vector<int> owned = SavedOwned();
  owned.push_back(id);
  platform::Prefs::SetString(OwnedKey, JoinIds(owned));
  Report("shop_buy", {{"outfit_id", std::to_string(id)},
                      {"price", std::to_string(outfit->Price)},
                      {"diamonds", std::to_string(model.diamond)}});
  // Has to follow the write of the owned ids: Select asks Owns, which reads them from the store
  // and would refuse the new outfit.
  Select(id);
  return BuyResult::Bought;
}

bool PlayerOutfits::Select(int id) {
  if (!Owns(id)) return false;
  // Read before the new id is stored; afterwards Selected would return the new outfit and no
  // change would ever be seen.
  const auto worn = Selected();
  const bool change = !worn || worn->Id != id;
  platform::Prefs::SetInt(SelectedKey, id);
  if (!change) return true;
  Report("shop_select", {{"outfit_id", std::to_string(id)}});
  EventDispatch::PlayerOutfitChange();
  return true;
}
