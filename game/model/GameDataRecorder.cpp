// The milestone events, through the two analytics helpers.
#include "game/model/GameDataRecorder.h"

#include "framework/sdk/AnalyticsSdkHelper.h"
#include "framework/sdk/SocialSdkHelper.h"
#include "platform/storage/Prefs.h"

using qlFW::SDK::AnalyticsSdkHelper;

// Sends named events to the social helper, and launches and level progress to the analytics
// helper. BeginLevel starts levelPassTimeData and leaves the level index in its ExtraInt; the
// constructor gives it LevelPass as the action that takes the play time. A victory is thus
// reported by sending the timer, not by calling LevelPass.
GameDataRecorder::GameDataRecorder()
    : levelPassTimeData("GameTime_SignKey", platform::Action<float>(this, &GameDataRecorder::LevelPass)) {}

void GameDataRecorder::GameStart() {
  if (IsFirstLaunch()) AnalyticsSdkHelper::Instance().FirstAppLaunch();
  AnalyticsSdkHelper::Instance().AppLaunch();
  SendEvent("game_start");
}

bool GameDataRecorder::IsFirstLaunch() {
  // Asking also marks the launch as seen, so a second call returns false. Only the key's presence
  // counts, not its value.
  if (platform::Prefs::HasKey(FirstLaunchKey)) return false;
  platform::Prefs::SetInt(FirstLaunchKey, 1);
  return true;
}

void GameDataRecorder::LevelStart(int levelIndex) { BeginLevel("level_start", levelIndex); }

void GameDataRecorder::LevelRestart(int levelIndex) { BeginLevel("level_replay", levelIndex); }

void GameDataRecorder::BeginLevel(const char* eventName, int levelIndex) {
  SendEvent(eventName, {{"level_id", std::to_string(levelIndex)}});
  levelPassTimeData.Start();
  levelPassTimeData.ExtraInt = levelIndex;
  AnalyticsSdkHelper::Instance().LogNewProgressStart(levelIndex);
}

void GameDataRecorder::LevelFail(int levelIndex) {
  SendEvent("level_fail", {{"level_id", std::to_string(levelIndex)}});
  AnalyticsSdkHelper::Instance().LogNewProgressFail(levelIndex);
}

void GameDataRecorder::LevelPass(float value) {
  // The index comes from the timer because LevelModel::LevelFinish has already raised its own
  // LevelIndex when it sends: for a won level 4 the model says 5.
  const int level = levelPassTimeData.ExtraInt;
  SendEvent("level_victor",
            {{"level_id", std::to_string(level)}, {"level_time", std::to_string(static_cast<int>(value))}});
  AnalyticsSdkHelper::Instance().LogNewProgressComplete(level);
}

void GameDataRecorder::LevelVictor() { levelPassTimeData.Send(); }

void GameDataRecorder::SendEvent(const std::string& eventName) {
  qlFW::SDK::SocialSdkHelper::Instance().SendEvent(eventName);
}

void GameDataRecorder::SendEvent(const std::string& eventName, const qlFW::SDK::EventData& eventData) {
  qlFW::SDK::SocialSdkHelper::Instance().SendEvent(eventName, eventData);
}
