// The ads of the game, started with the level scene: the simulated network, the names the game's
// two kinds of ad request are recorded under, the local back end that keeps every ad step in the
// analytics event log, and the interstitial pacing (the remote configuration's "inter_showpacing",
// by default the setting "ads.interstitialPacing"; the cool-down is "ads.interstitialCooldown").
#pragma once

struct AdsInPlay {
  static void Start();
};
