// The configuration request, its transfer and the answer handlers.
#include "framework/sdk/AdConfigHelper.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/sdk/AdConfigModel.h"
#include "framework/sdk/JsonText.h"
#include "platform/core/Log.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"

namespace qlFW::SDK {
namespace {

using platform::Aes128Cbc;

// Builds the encrypted body of a configuration request, posts it and takes in the answers.
// CreateRequsetData makes the body, DownloadConfig sends it as a routine and reports through its
// callback, and the four answer handlers take that callback's two arguments: three pass the text
// through TakeAnswer to AdConfigModel, while OnKpUseData stores a user id in Prefs. The steps are
// not chained here, so the caller picks the address, body and handler. EncodeAES and DecodeAES
// reverse each other only under the same key and vector.
Aes128Cbc::Block KeyBlock(std::string_view key) {
  Aes128Cbc::Block block{};
  // The smaller size bounds the copy on both sides: a key of 5 bytes leaves 11 zero bytes behind
  // it, and one of 20 loses its last 4.
  std::copy_n(key.begin(), std::min(key.size(), block.size()), block.begin());
  return block;
}

Aes128Cbc::Block IvBlock(std::string_view iv) {
  // Has to come before KeyBlock, which would pad or cut a wrong length without a word.
  if (iv.size() != Aes128Cbc::Block().size())
    throw std::invalid_argument("the AES initialisation vector is not 16 bytes");
  return KeyBlock(iv);
}

// Takes the action by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's object.
platform::Routine WaitOneFrame(platform::Action<> endCallback) {
  co_await platform::NextFrame{};
  if (endCallback) endCallback();
}

// Runs one handler's hand-over; an answer the model cannot take is logged here.
template <class Set>
void TakeAnswer(bool isOk, const std::string& data, const char* what, Set set) {
  if (!isOk) return;
  // The setter's exceptions end here, so a malformed answer does not throw into the code that
  // delivered it.
  try {
    set(AdConfigModel::Instance(), data);
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("AdConfigHelper: the ") + what + " answer is not a JSON object: " + e.what());
  }
}

}  // namespace

std::string AdConfigHelper::Password() { return platform::Settings::GetString("adConfig.aesKey"); }
std::string AdConfigHelper::Iv() { return platform::Settings::GetString("adConfig.aesIv"); }

platform::RoutineHandle AdConfigHelper::DownLoadAdConfig(platform::Component& runner, platform::Action<> endCallback) {
  return platform::RoutineScheduler::Current().Start(runner, WaitOneFrame(std::move(endCallback)));
}

std::string AdConfigHelper::CreateRequsetData(const std::string& appId, const std::string& channel,
                                              const std::string& packageName) {
  const std::string ma = platform::Device::UniqueId();
  nlohmann::ordered_json request;
  request["appid"] = appId;
  request["channel"] = channel;
  request["packageName"] = packageName;
  request["system"] = "2";
  request["model"] = platform::Device::Model();
  request["screen_size"] =
      std::to_string(platform::Device::ScreenHeight()) + "x" + std::to_string(platform::Device::ScreenWidth());
  request["ma"] = ma;
  request["mc"] = mc;
  request["sign"] = GetMd5Hash(appId + channel + ma + mc);
  nlohmann::ordered_json body;
  body["appid"] = appId;
  body["data"] = EncodeAES(request.dump(), Password(), Iv());
  return body.dump();
}

platform::Routine AdConfigHelper::DownloadConfig(std::string url, std::string uploadJsonData,
                                                 platform::Action<bool, std::string> callBack, std::string head,
                                                 std::string headVal) {
  platform::HttpRequest request;
  request.url = std::move(url);
  request.method = platform::HttpRequest::Method::Post;
  request.body = std::move(uploadJsonData);
  request.headerName = std::move(head);
  request.headerValue = std::move(headVal);
  request.connectTimeoutSeconds = kConnectTimeoutSeconds;
  request.timeoutSeconds = kTimeoutSeconds;
  // Held by the routine across the wait and during the callback, which keeps the response usable
  // until the callback returns.
  std::shared_ptr<platform::HttpOperation> operation = platform::Http::Send(std::move(request));
  co_await operation;
  const platform::HttpResponse& response = operation->Response();
  // Tested only after the wait, so the request goes out even when nobody listens for the answer.
  if (!callBack) co_return;
  if (response.ok)
    callBack(true, response.Text());
  else
    callBack(false, response.error);
}

void AdConfigHelper::OnDownloadAdConfig(bool isOk, const std::string& data) {
  TakeAnswer(isOk, data, "ad-config", [](AdConfigModel& m, const std::string& d) { m.SetAdConfigData(d, true); });
}

void AdConfigHelper::OnDownloadAdParams(bool isOk, const std::string& data) {
  TakeAnswer(isOk, data, "ad-params", [](AdConfigModel& m, const std::string& d) { m.SetAdParamsData(d, true); });
}

void AdConfigHelper::OnKpAnalyticsData(bool isOk, const std::string& data) {
  TakeAnswer(isOk, data, "analytics-config",
             [](AdConfigModel& m, const std::string& d) { m.SetKpAnalyticsData(d, true); });
}

void AdConfigHelper::OnKpUseData(bool isOk, const std::string& data) {
  if (!isOk) return;
  nlohmann::json answer = nlohmann::json::parse(data, nullptr, false);
  if (!answer.is_object()) {
    if (!answer.is_null()) platform::Log::Error("AdConfigHelper: the user-system answer is not a JSON object");
    return;
  }
  auto member = answer.find("data");
  if (member == answer.end()) return;
  try {
    nlohmann::json user = ParseMember(*member);
    if (user.is_object() && user.contains("userid"))
      platform::Prefs::SetString(Kp_Data_User_Key, TextOf(user["userid"]));
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("AdConfigHelper: the user-system answer's data can't be read: ") + e.what());
  }
}

std::string AdConfigHelper::GetMd5Hash(std::string_view input) { return platform::Md5::HexDigest(input); }

std::string AdConfigHelper::EncodeAES(std::string_view text, std::string_view key, std::string_view iv) {
  std::span<const uint8_t> plain(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // Base64 comes last because cipher bytes are not valid text, and the result has to fit into a
  // JSON string.
  return platform::Base64::Encode(Aes128Cbc::Encrypt(plain, KeyBlock(key), IvBlock(iv)));
}

std::optional<std::string> AdConfigHelper::DecodeAES(std::string_view text, std::string_view key, std::string_view iv) {
  // Undoes EncodeAES in reverse order, Base64 first. Bad text gives an empty result, but a vector
  // of the wrong length still throws from IvBlock, and only once the Base64 step has succeeded.
  std::optional<std::vector<uint8_t>> cipher = platform::Base64::Decode(text);
  if (!cipher) return std::nullopt;
  std::optional<std::vector<uint8_t>> plain = Aes128Cbc::Decrypt(*cipher, KeyBlock(key), IvBlock(iv));
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

}  // namespace qlFW::SDK
