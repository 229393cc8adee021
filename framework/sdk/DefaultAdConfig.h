// The built-in ad settings and the preference-store keys of the remote ad configuration. The
// ids, the package and the server addresses are settings (data/settings.json): kept out of the
// code and never written to the log.
#pragma once
#include <string>

namespace qlFW::SDK {

class DefaultAdConfig {
 public:
  static constexpr const char* Channel = "IOS";
  static constexpr int InterstitialInterval = 0;
  // The built-in pacing of interstitials: the setting "ads.interstitialPacing", else the above.
  static int InterstitialPacing();

  static constexpr const char* Local_Ad_Config_Data_Key = "Local_Ad_Config_Data_Key";
  // Its own key, so the ad-params answer no longer overwrites the ad-config answer's cache.
  static constexpr const char* Local_Ad_Params_Data_Key = "Local_Ad_Params_Data_Key";
  static constexpr const char* Local_KP_Analytics_Data_Key = "Local_KP_Analytics_Data_Key";
  static constexpr const char* Local_KP_Analytics_Action_Key = "Local_KP_Analytics_Action_Key";

  // The game's id at the configuration service and its package name.
  static std::string AppId();
  static std::string Package();

  // The configuration server's base address ("adConfig.server"); empty: no server, nothing is sent.
  static std::string Server();
  static std::string AdConfigURL();
  static std::string AdParamsURL();
  static std::string KpAnalyticsURL();
  // The user-system server ("adConfig.userServer", with its port).
  static std::string KpUserSystemURL();

  // The ad network's own ids.
  static std::string AdAppId();
  static std::string AdAppKey();
  static std::string BannerId();
  static std::string InterstitialId();
  static std::string RewardedVedioId();
};

}  // namespace qlFW::SDK
