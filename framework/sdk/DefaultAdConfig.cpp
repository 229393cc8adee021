// The ad settings, read from the settings file.
#include "framework/sdk/DefaultAdConfig.h"

#include "platform/storage/Settings.h"

namespace qlFW::SDK {
namespace {

std::string Setting(const char* key) { return platform::Settings::GetString(key); }

// A base address and a path; nothing without a base, so no request goes to a bare path.
std::string Address(const std::string& base, const char* path) {
  if (base.empty()) return {};
  // Trailing slashes are cut because the paths passed in begin with their own: base "host//" with
  // "/v1/scheme/ui" gives "host/v1/scheme/ui", not a run of three slashes.
  std::string trimmed = base;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  return trimmed + path;
}

}  // namespace

int DefaultAdConfig::InterstitialPacing() {
  // The constant, 0, is only the fallback passed along for the lookup.
  return platform::Settings::GetInt("ads.interstitialPacing", InterstitialInterval);
}

std::string DefaultAdConfig::AppId() { return Setting("adConfig.appId"); }
std::string DefaultAdConfig::Package() { return Setting("adConfig.package"); }
std::string DefaultAdConfig::Server() { return Setting("adConfig.server"); }
// Built from the setting anew on each call, with nothing cached here. An empty result means there
// is no server to ask.
std::string DefaultAdConfig::AdConfigURL() { return Address(Server(), "/v3/scheme/adpconfig"); }
std::string DefaultAdConfig::AdParamsURL() { return Address(Server(), "/v3/scheme/adplist"); }
std::string DefaultAdConfig::KpAnalyticsURL() { return Address(Server(), "/v4/scheme/callbackconfig"); }
// Uses its own base setting, so it can be empty while the three addresses above are set, or the
// reverse.
std::string DefaultAdConfig::KpUserSystemURL() { return Address(Setting("adConfig.userServer"), "/v1/scheme/ui"); }

std::string DefaultAdConfig::AdAppId() { return Setting("ads.appId"); }
std::string DefaultAdConfig::AdAppKey() { return Setting("ads.appKey"); }
std::string DefaultAdConfig::BannerId() { return Setting("ads.bannerId"); }
std::string DefaultAdConfig::InterstitialId() { return Setting("ads.interstitialId"); }
// The settings key is spelled "Video", unlike the method name; the settings file has to match the
// key.
std::string DefaultAdConfig::RewardedVedioId() { return Setting("ads.rewardedVideoId"); }

}  // namespace qlFW::SDK
