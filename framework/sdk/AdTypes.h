// The ad enumerations: the kind of ad, the reason it was asked for (R_ for rewarded videos, I_ for
// interstitials) and the steps of one ad that the analytics record.
#pragma once
#include <cstdint>
#include <string_view>

namespace qlFW::SDK {

enum class EAdType : int32_t { Banner = 0, Interstitial = 1, RewardedVideo = 2 };

enum class EAdReqType : int32_t {
  Undefined = 0,
  R_All = 1,
  R_BallLevelUp = 2,
  R_TowerLevelUp = 3,
  R_DamageLevelUP = 4,
  R_Revive = 5,
  R_ScoreIncrease2Times = 6,
  I_ReChallenge = 7,
  I_Receive = 8,
};

enum class EAdReqProcess : int32_t { REQUEST = 0, SHOW = 1, END = 2, FAILED = 3 };

// The step's own name ("SHOW"), as the analytics fall back to it.
std::string_view ToString(EAdReqProcess process);

}  // namespace qlFW::SDK
