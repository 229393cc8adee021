// The client side of the maker's configuration service: the signed and encrypted request, its
// transfer over HTTP, and the handlers that hand the answers to AdConfigModel.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/delegate/Delegate.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineHandle.h"

namespace qlFW::SDK {

class AdConfigHelper {
 public:
  static constexpr const char* mc = "pkdvoeg";
  static constexpr const char* Kp_Data_User_Key = "Kp_Data_User_Key";
  static constexpr double kConnectTimeoutSeconds = 5;
  static constexpr double kTimeoutSeconds = 10;

  // Waits one frame on `runner`, then calls `endCallback`: the game's start asks no server here.
  static platform::RoutineHandle DownLoadAdConfig(platform::Component& runner, platform::Action<> endCallback);

  // {"appid": appId, "data": Base64 of the AES-encrypted signed request}, compact.
  static std::string CreateRequsetData(const std::string& appId, const std::string& channel,
                                       const std::string& packageName);

  // Posts the body with one header and answers callBack(true, body) or callBack(false, error).
  static platform::Routine DownloadConfig(std::string url, std::string uploadJsonData,
                                          platform::Action<bool, std::string> callBack, std::string head,
                                          std::string headVal);

  // Each takes a transfer's answer; a failed transfer or a malformed answer changes nothing.
  static void OnDownloadAdConfig(bool isOk, const std::string& data);
  static void OnDownloadAdParams(bool isOk, const std::string& data);
  static void OnKpAnalyticsData(bool isOk, const std::string& data);
  static void OnKpUseData(bool isOk, const std::string& data);

  static std::string GetMd5Hash(std::string_view input);
  // The key's bytes go into 16 zero bytes (cut after 16); the vector must be 16 bytes of text
  // (std::invalid_argument otherwise).
  static std::string EncodeAES(std::string_view text, std::string_view key, std::string_view iv);
  // Empty when the text is not Base64 of a cipher text under this key and vector.
  static std::optional<std::string> DecodeAES(std::string_view text, std::string_view key, std::string_view iv);

  // The request body's key and vector, from the settings.
  static std::string Password();
  static std::string Iv();
};

}  // namespace qlFW::SDK
