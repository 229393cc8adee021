// The checker's goals, its start rules and the once-only firing.
#include "framework/sdk/KpAnalyticsChecker.h"

#include <stdexcept>

#include "framework/sdk/AdConfigModel.h"
#include "framework/sdk/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/routine/RoutineWaits.h"
#include "platform/storage/Prefs.h"

namespace qlFW::SDK {

// Runs a caller's action when a goal is met. StartAnalytics stores the action and loads the goals
// into configDict; after that, a start-up draw, an ad-show count or the play timer can lead to
// Fire. isFinishAnalytics mirrors the stored preference, and once it is set Check and CheckPass do
// nothing. Counts that arrive before the goals are loaded are ignored, as Check skips an id
// without a goal.
void KpAnalyticsChecker::StartAnalytics(platform::Action<> action) {
  isFinishAnalytics = platform::Prefs::GetInt(kActionKey, 0) == 1;
  if (isFinishAnalytics) {
    if (action) action();
    return;
  }
  analyticsHandle = std::move(action);
  InitKpAnalyticsConfig();
}

void KpAnalyticsChecker::RewardShowCheck() { Check(static_cast<int>(EKpAnalyticsType::ShowReward)); }

void KpAnalyticsChecker::InterstitialShowCheck() { Check(static_cast<int>(EKpAnalyticsType::ShoInterstitialw)); }

void KpAnalyticsChecker::InitKpAnalyticsConfig() {
  const AdConfigModel::Dict& analytics = AdConfigModel::Instance().GetAnalyticsDict();
  configDict.clear();
  try {
    if (auto config = analytics.find("config"); config != analytics.end()) {
      nlohmann::json goals = ParseMember(*config);
      if (!goals.is_array()) throw std::invalid_argument("the goals are not a list");
      for (const nlohmann::json& goal : goals) {
        KpAnalyticsConfig entry(TextOf(goal));
        // emplace refuses a key already present, so a repeated strategy ends the reading. Goals
        // entered before it stay and can still fire by count, but the play timer is not started.
        if (!configDict.emplace(entry.Strategy, entry).second)
          throw std::invalid_argument("strategy " + std::to_string(entry.Strategy) + " is listed twice");
      }
    }
    if (auto priority = analytics.find("priority"); priority != analytics.end()) {
      std::optional<int> chance = ParseInt(TextOf(*priority));
      if (!chance) throw std::invalid_argument("the priority is not an integer");
      // A chance of 30 fires on a draw of 30 or less. The draw follows the goals, so a malformed
      // list prevents it, and a hit returns before the timer starts.
      if (*chance >= platform::Random::Range(0, 101)) {
        Fire();
        return;
      }
    }
  } catch (const std::exception& e) {
    platform::Log::Error(std::string("KpAnalyticsChecker: the analytics configuration can't be read: ") + e.what());
    return;
  }
  auto playing = configDict.find(static_cast<int>(EKpAnalyticsType::PlayingTime));
  // The goal's value is the delay itself: 300 waits 300 seconds, and Current is not consulted.
  if (playing != configDict.end()) StartRoutine(PlayingTimeCrot(static_cast<float>(playing->second.Value)));
}

void KpAnalyticsChecker::Check(int id) {
  if (isFinishAnalytics) return;
  auto goal = configDict.find(id);
  if (goal == configDict.end()) return;
  // Counted before the test, so a goal of 3 fires on the third show.
  ++goal->second.Current;
  if (goal->second.IsPass()) Fire();
}

void KpAnalyticsChecker::CheckPass(int /*id*/) {
  // An ad goal may have fired while the timer was waiting.
  if (!isFinishAnalytics) Fire();
}

void KpAnalyticsChecker::Fire() {
  // The mark is stored only after the action returns, so an action that throws is not recorded as
  // done.
  if (analyticsHandle) analyticsHandle();
  isFinishAnalytics = true;
  platform::Prefs::SetInt(kActionKey, 1);
}

platform::Routine KpAnalyticsChecker::PlayingTimeCrot(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  CheckPass(static_cast<int>(EKpAnalyticsType::PlayingTime));
}

}  // namespace qlFW::SDK
