// The background fetch of the ad configuration at start-up.
#include "framework/sdk/AdConfigStartup.h"

#include "framework/core/RoutineRunner.h"
#include "framework/sdk/AdConfigHelper.h"
#include "framework/sdk/AdConfigModel.h"
#include "framework/sdk/AdSDKManager.h"
#include "framework/sdk/DefaultAdConfig.h"
#include "platform/core/Log.h"

namespace qlFW::SDK {
namespace {

// The outcome of one transfer: text holds the body when ok is true and the error otherwise.
// Starting at false makes a transfer that never reports count as failed.
struct Answer {
  bool ok = false;
  std::string text;
};

// The ad settings derived from the model's answers, given to the ad manager.
void HandToAdManager() {
  AdConfigModel& model = AdConfigModel::Instance();
  model.InitConfig();
  AdSDKManager& ads = AdSDKManager::Instance();
  ads.SetPlacements(model.Placements());
  // The service paces by count only; the cool-down stays the manager's own.
  ads.SetInterstitialCD(static_cast<int>(ads.GetInterstitialCD()), model.InterstitialInterval());
}

// One transfer; the answer's text or the transfer's error.
platform::Routine Ask(std::string url, std::string body, Answer& answer) {
  co_await AdConfigHelper::DownloadConfig(
      std::move(url), std::move(body),
      [&answer](bool ok, std::string text) {
        answer.ok = ok;
        answer.text = std::move(text);
      },
      AdConfigStartup::kHeader, AdConfigStartup::kHeaderValue);
}

platform::Routine Fetch(std::string body) {
  using Handler = void (*)(bool, const std::string&);
  const std::pair<std::string, Handler> steps[] = {
      {DefaultAdConfig::AdConfigURL(), &AdConfigHelper::OnDownloadAdConfig},
      {DefaultAdConfig::AdParamsURL(), &AdConfigHelper::OnDownloadAdParams},
      {DefaultAdConfig::KpAnalyticsURL(), &AdConfigHelper::OnKpAnalyticsData},
  };
  for (const auto& [url, handle] : steps) {
    Answer answer;
    co_await Ask(url, body, answer);
    if (!answer.ok) {
      // The error text is the transfer's own; the address is a setting and stays out of the log.
      platform::Log::Warning("The ad configuration server did not answer (" + answer.text +
                             "); the ad settings stay as they were");
      co_return;
    }
    handle(true, answer.text);
  }
  HandToAdManager();
}

}  // namespace

platform::RoutineHandle AdConfigStartup::Start() {
  HandToAdManager();  // offline, or until the server answers, what an earlier run cached
  if (DefaultAdConfig::Server().empty()) return {};
  std::string body;
  try {
    body = AdConfigHelper::CreateRequsetData(DefaultAdConfig::AppId(), DefaultAdConfig::Channel,
                                             DefaultAdConfig::Package());
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("The ad configuration request can't be made: ") + e.what());
    return {};
  }
  return RoutineRunner::Instance().DoRoutine(Fetch(std::move(body)));
}

}  // namespace qlFW::SDK
