// The ids a real ad network is started and asked with: its app id and key and the three
// placement ids. The remote ad configuration derives them; the simulated network needs none.
#pragma once
#include <string>

namespace qlFW::SDK {

struct AdPlacements {
  std::string appId;
  std::string appKey;
  std::string bannerId;
  std::string interstitialId;
  std::string rewardedVideoId;

  bool operator==(const AdPlacements&) const = default;
};

}  // namespace qlFW::SDK
