// The remote ad configuration: the signed, encrypted request as a loopback server reads it, the
// start-up fetch (ids applied; a server that never answers costs no frame and changes nothing;
// offline, the answers an earlier run cached reach the ad manager),
// the answers a malformed server can give, the derivation of the network's ids, the caches, and
// that no key, id or address reaches the log.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "framework/core/RoutineRunner.h"
#include "framework/qlFWStart.h"
#include "framework/sdk/AdConfigHelper.h"
#include "framework/sdk/AdConfigModel.h"
#include "framework/sdk/AdConfigStartup.h"
#include "framework/sdk/AdSDKManager.h"
#include "platform/crypto/Aes128Cbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "tests/framework/sdk/AdsWorld.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace qlFW::SDK;
using Json = nlohmann::json;
using platform::Prefs;

constexpr const char* kAppId = "0b6e4f2a-1c9d-4e7b-a3f5-8d2c6b9e1a70";
constexpr const char* kPackage = "org.example.doors";
constexpr const char* kKey = "t3s7k3y0a1b2c3d4";
constexpr const char* kIv = "9081726354019283";

const AdPlacements kSettingsIds{"settingsapp001", "0123456789abcdef0123456789abcdef", "settingsban001",
                                "settingsint001", "settingsvid001"};

const char* kConfigAnswer = R"({"code":0,"data":{"inter_showpacing":"3","groupId":"g7"}})";
const char* kParamsAnswer = R"({"data":{"g7":[{"name":"other","init":{"appid":"wrong","appkey":"wrong"}},)"
                            R"({"name":"uparpu","init":{"appid":"netapp","appkey":"netkey"},"inter":{"adid":"inter1"},)"
                            R"("video":{"adid":"video1"},"banner":{"adid":"banner1"}}]}})";
const char* kAnalyticsAnswer = R"({"data":{"priority":5,"config":[{"strategy":3,"aims":2}]}})";
const AdPlacements kServerIds{"netapp", "netkey", "banner1", "inter1", "video1"};

struct Received {
  std::mutex mutex;
  std::vector<std::string> paths;
  std::vector<std::string> contentTypes;
  std::vector<std::string> bodies;
};

class AdConfig : public ::testing::Test {
 protected:
  AdConfig() {
    WriteSettings("");
    platform::DeviceInfo device;
    device.screenWidth = 1080;
    device.screenHeight = 1920;
    device.model = "Door Phone 7";
    device.uniqueId = "5E1A-77C0-0123456789";
    platform::Device::Set(device);
  }
  ~AdConfig() override {
    platform::Device::Reset();
    platform::Settings::Reload();
    adstest::ForgetAdSingletons();
    platform::SynchronizationContext::SetSynchronizationContext(nullptr);
  }

  void WriteSettings(const std::string& server) {
    Json settings = {{"adConfig",
                      {{"server", server},
                       {"userServer", ""},
                       {"appId", kAppId},
                       {"package", kPackage},
                       {"aesKey", kKey},
                       {"aesIv", kIv}}},
                     {"ads",
                      {{"appId", kSettingsIds.appId},
                       {"appKey", kSettingsIds.appKey},
                       {"bannerId", kSettingsIds.bannerId},
                       {"interstitialId", kSettingsIds.interstitialId},
                       {"rewardedVideoId", kSettingsIds.rewardedVideoId}}}};
    data.Write("settings.json", settings.dump());
    platform::Settings::Reload();
    adstest::ForgetAdSingletons();
  }

  // A server answering the three configuration paths, noting what it was sent.
  std::unique_ptr<testsupport::LoopbackServer> Serve(Received& received) {
    return std::make_unique<testsupport::LoopbackServer>([&received](httplib::Server& s) {
      const std::pair<const char*, const char*> routes[] = {{"/v3/scheme/adpconfig", kConfigAnswer},
                                                            {"/v3/scheme/adplist", kParamsAnswer},
                                                            {"/v4/scheme/callbackconfig", kAnalyticsAnswer}};
      for (const auto& [path, answer] : routes)
        s.Post(path, [&received, answer = answer](const httplib::Request& req, httplib::Response& res) {
          std::lock_guard lock(received.mutex);
          received.paths.push_back(req.path);
          received.contentTypes.push_back(req.get_header_value("Content-Type"));
          received.bodies.push_back(req.body);
          res.set_content(answer, "application/json");
        });
    });
  }

  // No secret of the settings, nor the server's address, in any log line.
  void ExpectNoSecretLogged(const std::string& address) {
    for (const platform::LogEntry& e : world.Log().Entries())
      for (const std::string& secret : {std::string(kAppId), std::string(kPackage), std::string(kKey), std::string(kIv),
                                        kSettingsIds.appKey, kSettingsIds.appId, address})
        EXPECT_EQ(e.text.find(secret), std::string::npos) << e.text;
  }

  AdConfigModel& Model() { return AdConfigModel::Instance(); }

  testsupport::TempFolder data;
  testsupport::World world{[this] {
    testsupport::World::Options o;
    o.dataFolder = data.Path();
    return o;
  }()};
  adstest::RecordingDataSdk& recorder = adstest::StartAdRooms();
};

TEST_F(AdConfig, TheRequestIsSignedAndEncryptedWithTheSettingsKey) {
  Received received;
  auto server = Serve(received);
  WriteSettings(server->Url(""));
  ASSERT_FALSE(AdConfigStartup::Start().Empty());
  ASSERT_TRUE(world.StepUntilAnswered([&] { return AdSDKManager::Instance().Placements() == kServerIds; }));

  std::lock_guard lock(received.mutex);
  ASSERT_EQ(received.bodies.size(), 3u);
  Json outer = Json::parse(received.bodies[0]);
  EXPECT_EQ(received.bodies[0],
            R"({"appid":")" + std::string(kAppId) + R"(","data":")" + outer["data"].get<std::string>() + R"("})");
  std::optional<std::vector<uint8_t>> cipher = platform::Base64::Decode(outer["data"].get<std::string>());
  ASSERT_TRUE(cipher);
  platform::Aes128Cbc::Block key{}, iv{};
  std::copy_n(kKey, 16, key.begin());
  std::copy_n(kIv, 16, iv.begin());
  std::optional<std::vector<uint8_t>> plain = platform::Aes128Cbc::Decrypt(*cipher, key, iv);
  ASSERT_TRUE(plain);
  std::string sign = platform::Md5::HexDigest(std::string(kAppId) + "IOS" + "5E1A-77C0-0123456789" + "pkdvoeg");
  EXPECT_EQ(std::string(plain->begin(), plain->end()),
            R"({"appid":")" + std::string(kAppId) + R"(","channel":"IOS","packageName":")" + kPackage +
                R"(","system":"2","model":"Door Phone 7","screen_size":"1920x1080","ma":"5E1A-77C0-0123456789",)"
                R"("mc":"pkdvoeg","sign":")" +
                sign + R"("})");
}

TEST_F(AdConfig, TheStartUpFetchAsksInOrderCachesTheAnswersAndHandsTheIdsToTheAdManager) {
  EXPECT_EQ(Model().Placements(), kSettingsIds) << "the settings' ids until a server says otherwise";
  Received received;
  auto server = Serve(received);
  WriteSettings(server->Url("/"));
  AdConfigStartup::Start();
  ASSERT_TRUE(world.StepUntilAnswered([&] { return AdSDKManager::Instance().Placements() == kServerIds; }));
  EXPECT_EQ(AdSDKManager::Instance().GetInterstitialInterval(), 3);
  EXPECT_EQ(Model().GetAnalyticsDict().at("priority"), 5);
  EXPECT_EQ(Prefs::GetString("Local_Ad_Config_Data_Key"), kConfigAnswer);
  EXPECT_EQ(Prefs::GetString("Local_Ad_Params_Data_Key"), kParamsAnswer);
  EXPECT_EQ(Prefs::GetString("Local_KP_Analytics_Data_Key"), kAnalyticsAnswer);
  std::lock_guard lock(received.mutex);
  EXPECT_EQ(received.paths,
            (std::vector<std::string>{"/v3/scheme/adpconfig", "/v3/scheme/adplist", "/v4/scheme/callbackconfig"}));
  EXPECT_EQ(received.contentTypes, std::vector<std::string>(3, "application/json"));
  ExpectNoSecretLogged(server->Url(""));
}

TEST_F(AdConfig, AServerThatNeverAnswersCostsNoFrameAndChangesNothing) {
  // A socket that takes connections into its queue and never answers them.
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ASSERT_EQ(listen(listener, 4), 0);
  socklen_t length = sizeof(address);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  WriteSettings(url);

  AdConfigStartup::Start();
  pollfd pending{listener, POLLIN, 0};
  ASSERT_EQ(poll(&pending, 1, 5000), 1) << "the request reached the server";
  std::chrono::steady_clock::duration longestFrame{};
  for (int frame = 0; frame < 120; ++frame) {
    auto start = std::chrono::steady_clock::now();
    world.Step();
    longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - start);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A frame that waited on the transfer would last until its time-out; a busy machine slows a
  // frame by far less than a quarter of it.
  EXPECT_LT(longestFrame, std::chrono::duration<double>(AdConfigHelper::kTimeoutSeconds / 4));
  EXPECT_FALSE(world.Log().Contains("did not answer"));

  close(listener);  // the queued connection is reset: the transfer fails
  ASSERT_TRUE(world.StepUntilAnswered([&] { return world.Log().Contains("did not answer"); }, 15));
  EXPECT_EQ(AdSDKManager::Instance().Placements(), kSettingsIds);
  EXPECT_EQ(Model().Placements(), kSettingsIds);
  EXPECT_FALSE(Prefs::HasKey("Local_Ad_Config_Data_Key"));
  ExpectNoSecretLogged(url);
}

TEST_F(AdConfig, TheFrameworkStartAsksTheServer) {
  Received received;
  auto server = Serve(received);
  WriteSettings(server->Url(""));
  platform::SceneObject::Create("Entry")->AddComponent<qlFWStart>()->Init({});
  ASSERT_TRUE(world.StepUntilAnswered([&] { return AdSDKManager::Instance().Placements() == kServerIds; }));
}

TEST_F(AdConfig, WithoutAServerNothingIsSent) {
  EXPECT_TRUE(AdConfigStartup::Start().Empty());
  world.Step(3);
  EXPECT_EQ(AdSDKManager::Instance().Placements(), kSettingsIds);
}

TEST_F(AdConfig, OfflineTheAnswersAnEarlierRunCachedReachTheAdManager) {
  AdConfigHelper::OnDownloadAdConfig(true, kConfigAnswer);
  AdConfigHelper::OnDownloadAdParams(true, kParamsAnswer);
  // No server in the settings, and one that refuses the connection (nothing listens on port 1).
  for (const std::string server : {"", "http://127.0.0.1:1"}) {
    WriteSettings(server);  // the next run: the model reads the cache afresh
    AdSDKManager::Instance().Dispose();
    world.Step();
    AdConfigStartup::Start();
    EXPECT_EQ(AdSDKManager::Instance().Placements(), kServerIds) << server;
    EXPECT_EQ(AdSDKManager::Instance().GetInterstitialInterval(), 3) << server;
    EXPECT_EQ(AdSDKManager::Instance().GetInterstitialCD(), 15) << "the cool-down is not the service's";
    if (server.empty()) continue;
    ASSERT_TRUE(world.StepUntilAnswered([&] { return world.Log().Contains("did not answer"); }));
    EXPECT_EQ(AdSDKManager::Instance().Placements(), kServerIds) << "the failed transfer leaves them";
  }
}

TEST_F(AdConfig, AnswersThatAreMalformedOrLackDataChangeNothing) {
  AdConfigHelper::OnDownloadAdConfig(true, R"({"data":{"inter_showpacing":2}})");
  struct Case {
    const char* answer;
    int interval;  // after InitConfig
    bool cached;
    const char* logged;  // an error naming this, or nullptr for none
  };
  const Case cases[] = {
      {R"({"data":{"inter_showpacing":3}})", 3, true, nullptr},
      {R"({"data":{"inter_showpacing":"3"}})", 3, true, nullptr},
      {R"({"data":{"inter_showpacing":"3.5"}})", 2, true, nullptr},
      {R"({"data":"{\"inter_showpacing\":4}"})", 4, true, nullptr},  // data given as JSON text
      {R"({"code":1})", 2, false, nullptr},
      {"null", 2, false, nullptr},
      {"[1,2]", 2, false, "not a JSON object"},
      {"not json at all", 2, false, "not a JSON object"},
      {"", 2, false, "not a JSON object"},
      {R"({"data":"oops"})", 2, false, "can't be read"},
      {R"({"data":[1]})", 2, false, "not an object"},
      {R"({"data":null})", 2, false, "not an object"},
  };
  const std::string baseline = Prefs::GetString("Local_Ad_Config_Data_Key");
  for (const Case& c : cases) {
    AdConfigHelper::OnDownloadAdConfig(true, R"({"data":{"inter_showpacing":2}})");
    Model().InitConfig();
    world.Log().Clear();
    AdConfigHelper::OnDownloadAdConfig(true, c.answer);
    Model().InitConfig();
    EXPECT_EQ(Model().InterstitialInterval(), c.interval) << c.answer;
    EXPECT_EQ(Prefs::GetString("Local_Ad_Config_Data_Key"), c.cached ? std::string(c.answer) : baseline) << c.answer;
    if (c.logged)
      EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, c.logged)) << c.answer;
    else
      EXPECT_EQ(world.Log().Count(platform::LogLevel::Error), 0u) << c.answer;
  }
  EXPECT_THROW(Model().SetAdConfigData("[1,2]", true), std::exception) << "the setter itself leaves it to its caller";
  AdConfigHelper::OnDownloadAdConfig(false, "Couldn't connect to server");
  EXPECT_EQ(Prefs::GetString("Local_Ad_Config_Data_Key"), baseline);
}

TEST_F(AdConfig, TheNetworksIdsComeFromTheFirstEntryOfTheConfiguredGroup) {
  struct Case {
    const char* what;
    const char* params;
    AdPlacements expected;
  };
  const Case cases[] = {
      {"the network's entry", kParamsAnswer, kServerIds},
      {"no entry of the network", R"({"data":{"g7":[{"name":"other","video":{"adid":"x"}}]}})", kSettingsIds},
      {"another group only", R"({"data":{"g8":[{"name":"uparpu","video":{"adid":"x"}}]}})", kSettingsIds},
      {"only a video id",
       R"({"data":{"g7":[{"name":"uparpu","video":{"adid":"v2"}}]}})",
       {kSettingsIds.appId, kSettingsIds.appKey, kSettingsIds.bannerId, kSettingsIds.interstitialId, "v2"}},
      // An app id without its key would start the network as another app: nothing is taken.
      {"an app id without a key",
       R"({"data":{"g7":[{"name":"uparpu","init":{"appid":"lonely"},"video":{"adid":"v3"}}]}})", kSettingsIds},
      {"a group that is no list", R"({"data":{"g7":{"name":"uparpu"}}})", kSettingsIds},
  };
  for (const Case& c : cases) {
    adstest::ForgetAdSingletons();
    Model().SetAdConfigData(kConfigAnswer, false);
    Model().SetAdParamsData(c.params, false);
    Model().InitConfig();
    EXPECT_EQ(Model().Placements(), c.expected) << c.what;
  }
}

TEST_F(AdConfig, TheParamsKeepACacheOfTheirOwnAndAnEarlierRunsSharedCacheStillLoads) {
  AdConfigHelper::OnDownloadAdConfig(true, kConfigAnswer);
  AdConfigHelper::OnDownloadAdParams(true, kParamsAnswer);
  adstest::ForgetAdSingletons();  // the next run
  Model().InitConfig();
  EXPECT_EQ(Model().Placements(), kServerIds) << "both answers survive: neither overwrote the other";

  // An earlier version cached the ad-params answer under the ad-config key.
  Prefs::DeleteKey("Local_Ad_Params_Data_Key");
  Prefs::SetString("Local_Ad_Config_Data_Key", kParamsAnswer);
  adstest::ForgetAdSingletons();
  Model().SetAdConfigData(kConfigAnswer, false);
  Model().InitConfig();
  EXPECT_EQ(Model().Placements(), kServerIds);
}

TEST_F(AdConfig, ADamagedCacheIsLoggedAndTheSettingsIdsHold) {
  Prefs::SetString("Local_Ad_Config_Data_Key", "{broken");
  adstest::ForgetAdSingletons();
  EXPECT_EQ(Model().Placements(), kSettingsIds);
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Error, "cached answer"));
  EXPECT_EQ(Prefs::GetString("Local_Ad_Config_Data_Key"), "{broken");
}

// A valid answer padded past the answer limit (256 KiB by default).
std::string OversizedConfigAnswer() {
  return R"({"code":0,"data":{"inter_showpacing":"3","groupId":"g7"})" + std::string(256 * 1024, ' ') + "}";
}

TEST_F(AdConfig, AnAnswerOverTheLimitIsDroppedAndNothingOfItIsCached) {
  testsupport::LoopbackServer server([](httplib::Server& s) {
    s.Post("/v3/scheme/adpconfig", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(OversizedConfigAnswer(), "application/json");
    });
  });
  WriteSettings(server.Url(""));
  AdConfigStartup::Start();
  ASSERT_TRUE(world.StepUntilAnswered([&] { return world.Log().Contains("did not answer"); }));
  EXPECT_TRUE(world.Log().Contains(platform::LogLevel::Warning, "the answer is longer than 262144 bytes"));
  EXPECT_FALSE(Prefs::HasKey("Local_Ad_Config_Data_Key"));
  Model().InitConfig();
  EXPECT_EQ(Model().InterstitialInterval(), 0);
}

TEST_F(AdConfig, ACachedAnswerOverTheLimitIsDroppedFromTheStore) {
  Prefs::SetString("Local_Ad_Config_Data_Key", OversizedConfigAnswer());
  Prefs::SetString("Local_KP_Analytics_Data_Key", kAnalyticsAnswer);
  adstest::ForgetAdSingletons();  // the next run
  Model().InitConfig();
  EXPECT_EQ(Model().InterstitialInterval(), 0);
  EXPECT_FALSE(Prefs::HasKey("Local_Ad_Config_Data_Key"));
  EXPECT_TRUE(
      world.Log().Contains(platform::LogLevel::Warning, "Local_Ad_Config_Data_Key is longer than 262144 bytes"));
  EXPECT_EQ(Model().GetAnalyticsDict().at("priority"), 5) << "an answer within the limit still loads";
}

TEST_F(AdConfig, TheUserIdIsStoredFromAWellFormedAnswerOnly) {
  for (const char* bad : {"[1]", "null", R"({"data":{"name":"x"}})", R"({"code":0})"})
    AdConfigHelper::OnKpUseData(true, bad);
  AdConfigHelper::OnKpUseData(false, R"({"data":{"userid":"nope"}})");
  EXPECT_FALSE(Prefs::HasKey("Kp_Data_User_Key"));
  AdConfigHelper::OnKpUseData(true, R"({"data":{"userid":"u-42"}})");
  EXPECT_EQ(Prefs::GetString("Kp_Data_User_Key"), "u-42");
}

TEST_F(AdConfig, TheDownloadStandInEndsOnTheNextFrame) {
  int ended = 0;
  AdConfigHelper::DownLoadAdConfig(qlFW::RoutineRunner::Instance(), [&] { ++ended; });
  EXPECT_EQ(ended, 0);
  world.Step();
  EXPECT_EQ(ended, 1);
}

TEST_F(AdConfig, TheCipherCutsOrPadsTheKeyAndRefusesAVectorOfAnotherLength) {
  const std::string text = R"({"appid":"x","mc":"pkdvoeg"})";
  std::string coded = AdConfigHelper::EncodeAES(text, "0123456789abcdefEXTRA", kIv);
  EXPECT_EQ(AdConfigHelper::DecodeAES(coded, "0123456789abcdef", kIv), text);
  EXPECT_EQ(AdConfigHelper::DecodeAES(AdConfigHelper::EncodeAES(text, "short", kIv), std::string("short\0\0", 7), kIv),
            text);
  EXPECT_FALSE(AdConfigHelper::DecodeAES("not base64!", kKey, kIv));
  EXPECT_THROW(AdConfigHelper::EncodeAES(text, kKey, "123"), std::invalid_argument);
  EXPECT_EQ(AdConfigHelper::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
