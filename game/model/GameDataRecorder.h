// Turns the level's milestones into analytics events: the launch, a level's start or replay,
// its failure, and its victory with the play time from the play button to the win panel's
// continue button.
#pragma once
#include <string>

#include "framework/core/Singleton.h"
#include "framework/sdk/AnalyticsEvent.h"
#include "framework/sdk/TimeworkData.h"

class GameDataRecorder : public qlFW::Singleton<GameDataRecorder> {
 public:
  static constexpr const char* FirstLaunchKey = "First_App_Launch_Key";

  GameDataRecorder();

  qlFW::SDK::TimeworkData levelPassTimeData;

  // Once, on the level scene's first frame.
  void GameStart();
  void LevelStart(int levelIndex);
  void LevelRestart(int levelIndex);
  void LevelFail(int levelIndex);
  void LevelVictor();

 private:
  bool IsFirstLaunch();
  void LevelPass(float value);
  void BeginLevel(const char* eventName, int levelIndex);
  void SendEvent(const std::string& eventName);
  void SendEvent(const std::string& eventName, const qlFW::SDK::EventData& eventData);
};
