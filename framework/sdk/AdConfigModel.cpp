// Parsing, caching and deriving the remote ad configuration.
#include "framework/sdk/AdConfigModel.h"

#include <stdexcept>

#include "framework/sdk/DefaultAdConfig.h"
#include "framework/sdk/JsonText.h"
#include "platform/core/JsonTextCheck.h"
#include "platform/core/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/Prefs.h"

namespace qlFW::SDK {
namespace {

using Json = nlohmann::json;

// The network entry the game reads among a group's ad networks.
constexpr const char* kNetworkName = "uparpu";

// The member's text as an object; logged and empty when it is none.
std::optional<Json> ObjectMember(const Json& value, std::string_view what) {
  // ParseMember's result is kept only when it is an object. Another kind of value becomes nullopt,
  // so callers can end their derivation with a plain test.
  Json parsed = ParseMember(value);
  if (!parsed.is_object()) {
    platform::Log::Error("AdConfigModel: " + std::string(what) + " is not an object");
    return std::nullopt;
  }
  return parsed;
}

// The cached answer under `key`, or empty. An answer longer than the web would hand over today
// (an earlier version kept any length) is dropped from the store: it cost every start and save.
std::string CachedAnswer(const char* key) {
  std::string text = platform::Prefs::GetString(key);
  if (text.size() <= platform::Http::MaxAnswerBytes()) return text;
  platform::Log::Warning("AdConfigModel: the cached answer " + std::string(key) + " is longer than " +
                         std::to_string(platform::Http::MaxAnswerBytes()) + " bytes; it is dropped");
  platform::Prefs::DeleteKey(key);
  return {};
}

}  // namespace

AdConfigModel::AdConfigModel()
    : placements{DefaultAdConfig::AdAppId(), DefaultAdConfig::AdAppKey(), DefaultAdConfig::BannerId(),
                 DefaultAdConfig::InterstitialId(), DefaultAdConfig::RewardedVedioId()},
      interstitialInterval(DefaultAdConfig::InterstitialPacing()) {
  GetLocalCahceConfig();
}

void AdConfigModel::SetAdConfigData(std::string_view data, bool isNeedCache) {
  SetData(data, isNeedCache, adConfigDict, DefaultAdConfig::Local_Ad_Config_Data_Key, "ad-config answer");
}

void AdConfigModel::SetAdParamsData(std::string_view data, bool isNeedCache) {
  SetData(data, isNeedCache, adParamsDict, DefaultAdConfig::Local_Ad_Params_Data_Key, "ad-params answer");
}

void AdConfigModel::SetKpAnalyticsData(std::string_view data, bool isNeedCache) {
  SetData(data, isNeedCache, kpAnalyticsDict, DefaultAdConfig::Local_KP_Analytics_Data_Key, "analytics-config answer");
}

void AdConfigModel::SetData(std::string_view data, bool isNeedCache, Dict& dict, const char* cacheKey,
                            const char* what) {
  if (auto fault = platform::JsonTextFault(data)) throw std::invalid_argument(std::string(what) + ": " + *fault);
  Json answer = Json::parse(data);  // not JSON: the parse error goes to the caller
  if (answer.is_null()) return;
  if (!answer.is_object()) throw std::invalid_argument(std::string(what) + " is not a JSON object");
  auto member = answer.find("data");
  if (member == answer.end()) return;
  try {
    Json parsed = ParseMember(*member);
    if (!parsed.is_object()) {
      platform::Log::Error("AdConfigModel: the " + std::string(what) + "'s data is not an object");
      return;
    }
    dict = std::move(parsed);
    if (isNeedCache) platform::Prefs::SetString(cacheKey, std::string(data));
  } catch (const std::exception& e) {
    platform::Log::Error("AdConfigModel: the " + std::string(what) + "'s data can't be read: " + e.what());
  }
}

void AdConfigModel::GetLocalCahceConfig() {
  // An earlier version kept the ad-params answer under the ad-config key; that entry is read for
  // both until the params have a cache of their own.
  const std::string config = CachedAnswer(DefaultAdConfig::Local_Ad_Config_Data_Key);
  std::string params = CachedAnswer(DefaultAdConfig::Local_Ad_Params_Data_Key);
  if (params.empty()) params = config;
  const std::pair<std::string, void (AdConfigModel::*)(std::string_view, bool)> caches[] = {
      {config, &AdConfigModel::SetAdConfigData},
      {params, &AdConfigModel::SetAdParamsData},
      {CachedAnswer(DefaultAdConfig::Local_KP_Analytics_Data_Key), &AdConfigModel::SetKpAnalyticsData},
  };
  for (const auto& [text, set] : caches) {
    if (text.empty()) continue;
    try {
      (this->*set)(text, false);
    } catch (const std::exception& e) {
      // A damaged cache is left as it is; the next good answer replaces it.
      platform::Log::Error(std::string("AdConfigModel: a cached answer can't be read: ") + e.what());
    }
  }
}

// Works from whatever the maps hold now, so the setters must have run first. With groupId "7",
// adParamsDict["7"] must be a list, and its first entry named kNetworkName supplies the ids.
void AdConfigModel::InitConfig() {
  try {
    // Handled before the group lookup, so the pacing applies even when no group or network is
    // found. Text that gives no integer leaves the interval as it was.
    if (auto pacing = adConfigDict.find("inter_showpacing"); pacing != adConfigDict.end())
      if (std::optional<int> n = ParseInt(TextOf(*pacing))) interstitialInterval = *n;
    auto groupId = adConfigDict.find("groupId");
    std::string group = groupId != adConfigDict.end() ? TextOf(*groupId) : std::string();
    // Without a group there is nothing to look up, and the ids in placements stay.
    if (group.empty()) return;
    auto networks = adParamsDict.find(group);
    if (networks == adParamsDict.end()) return;
    Json list = ParseMember(*networks);
    if (!list.is_array()) {
      platform::Log::Error("AdConfigModel: the ad networks of the configured group are not a list");
      return;
    }
    // The first entry with the right name wins and later ones are not read. An element that is not
    // an object ends the search.
    for (const Json& element : list) {
      std::optional<Json> entry = ObjectMember(element, "an ad network entry");
      if (!entry) return;
      auto name = entry->find("name");
      if (name != entry->end() && TextOf(*name) == kNetworkName) {
        ApplyNetworkEntry(*entry);
        return;
      }
    }
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("AdConfigModel: the ad configuration can't be applied: ") + e.what());
  }
}

void AdConfigModel::ApplyNetworkEntry(const Json& entry) {
  if (auto init = entry.find("init"); init != entry.end()) {
    std::optional<Json> ids = ObjectMember(*init, "the network's init");
    if (!ids) return;
    if (ids->contains("appid")) {
      // The id and key go together: an id without its key would start the network as another app.
      if (!ids->contains("appkey")) {
        platform::Log::Error("AdConfigModel: the network's init has an app id but no app key");
        return;
      }
      placements.appId = TextOf(ids->at("appid"));
      placements.appKey = TextOf(ids->at("appkey"));
    }
  }
  const std::pair<const char*, std::string AdPlacements::*> units[] = {{"inter", &AdPlacements::interstitialId},
                                                                       {"video", &AdPlacements::rewardedVideoId},
                                                                       {"banner", &AdPlacements::bannerId}};
  for (const auto& [member, field] : units) {
    auto unit = entry.find(member);
    if (unit == entry.end()) continue;
    std::optional<Json> ids = ObjectMember(*unit, std::string("the network's ") + member);
    if (!ids) return;
    if (auto adid = ids->find("adid"); adid != ids->end()) placements.*field = TextOf(*adid);
  }
}

}  // namespace qlFW::SDK
