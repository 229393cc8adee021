// The ad settings as the configuration service last gave them: its three answers (ad config, ad
// params, analytics config) parsed and cached in the preference store, and the ad network's ids
// derived from them. Built from the settings' ids plus what an earlier run cached. Main thread.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/sdk/AdPlacements.h"

namespace qlFW::SDK {

class AdConfigModel : public Singleton<AdConfigModel> {
 public:
  using Dict = nlohmann::json;  // a JSON object: member name -> value as read

  AdConfigModel();

  // Take one answer of the service: its "data" object replaces the map and, when asked, the whole
  // answer is cached. The JSON literal null or an answer without "data" changes nothing; a "data"
  // that is not an object is logged and changes nothing. An answer that is not JSON, or JSON but
  // not an object, throws (a std::exception) and changes nothing.
  void SetAdConfigData(std::string_view data, bool isNeedCache);
  void SetAdParamsData(std::string_view data, bool isNeedCache);
  void SetKpAnalyticsData(std::string_view data, bool isNeedCache);

  // Derives the interstitial pacing and the network's ids from the two ad maps. Bad content is
  // logged and ends the derivation; what was derived before it stays.
  void InitConfig();

  const Dict& GetAnalyticsDict() const { return kpAnalyticsDict; }

  const std::string& AdAppId() const { return placements.appId; }
  const std::string& AdAppKey() const { return placements.appKey; }
  const std::string& BannerId() const { return placements.bannerId; }
  const std::string& InterstitialId() const { return placements.interstitialId; }
  const std::string& RewardedVedioId() const { return placements.rewardedVideoId; }
  const AdPlacements& Placements() const { return placements; }
  int InterstitialInterval() const { return interstitialInterval; }

 private:
  void SetData(std::string_view data, bool isNeedCache, Dict& dict, const char* cacheKey, const char* what);
  void GetLocalCahceConfig();
  void ApplyNetworkEntry(const nlohmann::json& entry);

  AdPlacements placements;
  int interstitialInterval;
  Dict adConfigDict = Dict::object();
  Dict adParamsDict = Dict::object();
  Dict kpAnalyticsDict = Dict::object();
};

}  // namespace qlFW::SDK
