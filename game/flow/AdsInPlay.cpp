// Starting the ads.
#include "game/flow/AdsInPlay.h"

#include <vector>

#include "framework/sdk/ADReqData.h"
#include "framework/sdk/AdConfigModel.h"
#include "framework/sdk/AdSDKManager.h"
#include "framework/sdk/DataSDKManager.h"
#include "framework/sdk/LocalDataSdk.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Settings.h"

using namespace qlFW::SDK;

namespace {

// The win panel's video for three times the award, and the interstitial after its continue.
const std::vector<ADReqData::Record> kAdEventNames = {
    {{"Id", std::to_string(static_cast<int>(EAdReqType::R_ScoreIncrease2Times))},
     {"Request", "Video_request_win"},
     {"Show", "Video_show_win"},
     {"End", "Video_end_win"},
     {"Failed", "Video_failed_win"}},
    {{"Id", std::to_string(static_cast<int>(EAdReqType::I_Receive))},
     {"Request", "Inter_request_continue"},
     {"Show", "Inter_show_continue"},
     {"End", "Inter_end_continue"},
     {"Failed", "Inter_failed_continue"}}};

}  // namespace

void AdsInPlay::Start() {
  DataSDKManager& data = DataSDKManager::Instance();
  data.Init();
  data.AddDataSdk(*data.GetSceneObject().AddComponent<LocalDataSdk>());
  // The names outlive a level scene; a second one finds them there.
  ADReqData& names = ADReqData::Instance();
  if (!names.dataDict.contains(EAdReqType::I_Receive)) names.AddReqDataEventArgs(&kAdEventNames);
  AdConfigModel& config = AdConfigModel::Instance();
  config.InitConfig();
  AdSDKManager& ads = AdSDKManager::Instance();
  ads.SetInterstitialCD(platform::Settings::GetInt("ads.interstitialCooldown", 0), config.InterstitialInterval());
  ads.Init();
}
