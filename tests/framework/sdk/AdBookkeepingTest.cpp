// The ad bookkeeping: event names per request type and step with their "_Undefined" fallback,
// the table's filling from config records, the recorder's names, and the analytics fan-out.
#include <gtest/gtest.h>

#include "framework/sdk/ADReqData.h"
#include "framework/sdk/ADReqEventArgs.h"
#include "framework/sdk/AdProcessNotice.h"
#include "framework/sdk/DataSDKManager.h"
#include "framework/sdk/SDKDataRecorder.h"
#include "tests/framework/sdk/AdsWorld.h"

namespace {

using namespace qlFW::SDK;
using Strings = std::vector<std::string>;

TEST(ADReqEventArgs, NamesEachStepOrFallsBackToTheStepsOwnName) {
  ADReqEventArgs none;
  EXPECT_EQ(none.GetEvent(EAdReqProcess::END), "END_Undefined");
  EXPECT_EQ(none.GetEvent(EAdReqProcess::SHOW), "SHOW_Undefined");
  ADReqEventArgs named("r", "s", "e", "f");
  EXPECT_EQ((Strings{named.GetEvent(EAdReqProcess::REQUEST), named.GetEvent(EAdReqProcess::SHOW),
                     named.GetEvent(EAdReqProcess::END), named.GetEvent(EAdReqProcess::FAILED)}),
            (Strings{"r", "s", "e", "f"}));
}

TEST(AdProcessNotice, EachNoticeRaisesItsOwnListWithTheKindOfAd) {
  AdProcessNotice notice;
  Strings heard;
  auto note = [&heard](const char* step) {
    return [&heard, step](EAdType t) { heard.push_back(step + std::to_string(static_cast<int>(t))); };
  };
  notice.RequestHandle.Add(note("request"));
  notice.ShowHandle.Add(note("show"));
  notice.EndHandle.Add(note("end"));
  notice.FailedHandle.Add(note("failed"));
  IAdNotice& asInterface = notice;
  asInterface.RequestNotice(EAdType::RewardedVideo);
  asInterface.ShowNotice(EAdType::Interstitial);
  asInterface.FailedNotice(EAdType::Banner);
  asInterface.EndNotice(EAdType::Interstitial);
  EXPECT_EQ(heard, (Strings{"request2", "show1", "failed0", "end1"}));
  AdProcessNotice quiet;
  quiet.ShowNotice(EAdType::Banner);  // nobody subscribed: nothing to do
}

class Bookkeeping : public adstest::AdsTest {
 protected:
  ADReqData& table = ADReqData::Instance();
};

TEST_F(Bookkeeping, TypesWithoutNamesAnswerTheUndefinedEntrysEmptyNames) {
  EXPECT_EQ(table.GetEvent(EAdReqType::R_Revive, EAdReqProcess::SHOW), "");
  EXPECT_EQ(&table.GetData(EAdReqType::I_Receive), &table.GetData(EAdReqType::Undefined));
}

TEST_F(Bookkeeping, FillsFromRecordsWhoseFieldNamesDifferInCase) {
  std::vector<ADReqData::Record> records = {
      {{"ID", "2"}, {"request", "ball_r"}, {"SHOW", "ball_s"}, {"end", "ball_e"}, {"Failed", "ball_f"}}};
  table.AddReqDataEventArgs(&records);
  EXPECT_EQ(table.GetEvent(EAdReqType::R_BallLevelUp, EAdReqProcess::FAILED), "ball_f");
  table.AddReqDataEventArgs(nullptr);
  EXPECT_EQ(table.dataDict.size(), 2u);
}

TEST_F(Bookkeeping, RecordsLackingAFieldAddNothingAndADuplicateIdEndsTheFilling) {
  std::vector<ADReqData::Record> lacking = {
      {{"Id", "2"}, {"Request", "a"}, {"Show", "b"}, {"End", "c"}, {"Failed", "d"}},
      {{"Id", "3"}, {"Request", "a"}, {"Show", "b"}, {"End", "c"}}};
  table.AddReqDataEventArgs(&lacking);
  EXPECT_EQ(table.dataDict.size(), 1u);

  std::vector<ADReqData::Record> twice = {
      {{"Id", "2"}, {"Request", "first"}, {"Show", "b"}, {"End", "c"}, {"Failed", "d"}},
      {{"Id", "2"}, {"Request", "again"}, {"Show", "b"}, {"End", "c"}, {"Failed", "d"}},
      {{"Id", "3"}, {"Request", "after"}, {"Show", "b"}, {"End", "c"}, {"Failed", "d"}}};
  table.AddReqDataEventArgs(&twice);
  EXPECT_EQ(table.GetEvent(EAdReqType::R_BallLevelUp, EAdReqProcess::REQUEST), "first");
  EXPECT_FALSE(table.dataDict.contains(EAdReqType::R_TowerLevelUp));
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "listed twice"));
}

TEST_F(Bookkeeping, TheRecorderSendsItsNamesAndNothingForUndefined) {
  std::vector<ADReqData::Record> records = {{{"Id", "5"},
                                             {"Request", "revive_request"},
                                             {"Show", "revive_show"},
                                             {"End", "revive_end"},
                                             {"Failed", "revive_failed"}}};
  table.AddReqDataEventArgs(&records);
  SDKDataRecorder& r = SDKDataRecorder::Instance();
  r.RecordADProcessEvent(EAdReqType::Undefined, EAdReqProcess::SHOW);
  r.RecordADProcessEvent(EAdReqType::R_Revive, EAdReqProcess::FAILED);
  r.RecordADProcessEvent(EAdReqType::R_All, EAdReqProcess::SHOW);  // no names: the empty name
  r.RewardVedioRequest();
  r.RewardVedioLoad(true);
  r.RewardVedioLoad(false);
  r.RewardVedioShow();
  r.RewardVedioFailed();
  r.RewardVedioEnd();
  r.InterstitialLoad(true);
  r.InterstitialLoad(false);
  EXPECT_EQ(recorder.events, (Strings{"revive_failed", "", "Video_request_all", "Video_load_sucess",
                                      "Video_load_failed", "Video_show_all", "Video_failed_all", "Video_end_all",
                                      "Inter_load_sucess_startGame", "Inter_load_failed_startGame"}));
}

TEST_F(Bookkeeping, TheFanOutReachesEveryLiveBackEndInOrderWithItsParameters) {
  EXPECT_EQ(recorder.initCalls, 1) << "a back end starts itself when it is created";
  EXPECT_TRUE(recorder.IsInit());
  auto* second = platform::SceneObject::Create("Second")->AddComponent<adstest::RecordingDataSdk>();
  DataSDKManager::Instance().AddDataSdk(*second);
  DataSDKManager::Instance().SendEvent("level_start", 2.5f, EventDataMap{{"level_id", "3"}, {"level_time", "12"}});
  EXPECT_EQ(recorder.events, Strings{"level_start [level_id] = [3]\n[level_time] = [12]\n"});
  EXPECT_EQ(second->events, recorder.events);
  second->GetSceneObject().Destroy();
  world.Step();
  DataSDKManager::Instance().SendEvent("game_start");
  EXPECT_EQ(recorder.events.back(), "game_start");
  EXPECT_EQ(DataSDKManager::GetDataString(nullptr), "");
  EventDataMap empty;
  EXPECT_EQ(DataSDKManager::GetDataString(&empty), "");
}

}  // namespace
