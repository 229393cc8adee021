// The world of the ad tests: a headless engine with the framework pump and its main-thread
// context installed, fresh ad singletons, and an analytics back end that records every event
// the ad bookkeeping sends.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/OneThreadSynchronizationContext.h"
#include "framework/core/qlFWBase.h"
#include "framework/sdk/ADReqData.h"
#include "framework/sdk/AbstractDataSdk.h"
#include "framework/sdk/AdConfigModel.h"
#include "framework/sdk/DataSDKManager.h"
#include "platform/core/SceneObject.h"
#include "platform/storage/Settings.h"
#include "tests/support/World.h"

namespace adstest {

class RecordingDataSdk : public qlFW::SDK::AbstractDataSdk {
 public:
  std::vector<std::string> events;
  int initCalls = 0;

 protected:
  void InitSDK(platform::Action<> onInitComplete) override {
    ++initCalls;
    onInitComplete();
  }
  void LogEvent(const std::string& eventName) override { events.push_back(eventName); }
  void LogEvent(const std::string& eventName, std::optional<float> /*valueToSum*/,
                const qlFW::SDK::EventDataMap& eventData) override {
    events.push_back(eventName + " " + qlFW::SDK::DataSDKManager::GetDataString(&eventData));
  }
};

// Makes the framework's plain singletons of the ad rooms start afresh.
inline void ForgetAdSingletons() {
  qlFW::SDK::ADReqData::Instance().Dispose();
  qlFW::SDK::AdConfigModel::Instance().Dispose();
}

// Installs the pump and the back end on a world made by the test.
inline RecordingDataSdk& StartAdRooms() {
  // Answers of networks from earlier tests find their targets gone; run them out of the way.
  qlFW::OneThreadSynchronizationContext::Instance().RunPending();
  qlFW::qlFWBase::Instance().Init();
  platform::Settings::Reload();
  ForgetAdSingletons();
  auto* recorder = platform::SceneObject::Create("Analytics")->AddComponent<RecordingDataSdk>();
  qlFW::SDK::DataSDKManager::Instance().Init();
  qlFW::SDK::DataSDKManager::Instance().AddDataSdk(*recorder);
  return *recorder;
}

class AdsTest : public ::testing::Test {
 protected:
  ~AdsTest() override { platform::SynchronizationContext::SetSynchronizationContext(nullptr); }

  testsupport::World world;
  RecordingDataSdk& recorder = StartAdRooms();
};

}  // namespace adstest
