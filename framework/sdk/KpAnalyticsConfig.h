// One goal of the in-house analytics checker: a kind of activity and how much of it counts.
#pragma once
#include <cstdint>
#include <string_view>

namespace qlFW::SDK {

enum class EKpAnalyticsType : int32_t { ShowReward = 3, ShoInterstitialw = 4, PlayingTime = 10 };

class KpAnalyticsConfig {
 public:
  // From the JSON text of one configuration entry, {"strategy": n, "aims": n}; members may also be
  // integer texts. Throws std::invalid_argument when the text is no object or a member no integer.
  explicit KpAnalyticsConfig(std::string_view json);

  bool IsPass() const { return Current >= Value; }

  int Strategy = 0;
  int Value = 0;  // a count, or seconds for PlayingTime
  int Current = 0;
};

}  // namespace qlFW::SDK
