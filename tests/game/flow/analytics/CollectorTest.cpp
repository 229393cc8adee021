// The collector path against a loopback server: batches in order, retries after failures with
// every event arriving once, and a server that never answers costing the frame nothing and the
// local log no line. Also the social service whose start fails, by setting.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <nlohmann/json.hpp>

#include "framework/sdk/BriskoSDkHelper.h"
#include "platform/storage/Settings.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/LoopbackServer.h"

namespace {

using namespace qlFW::SDK;
using flowtest::Names;
using flowtest::ReadEventLog;

// What the server was posted: event names in arrival order, batch by batch.
struct Received {
  std::mutex lock;
  std::vector<std::vector<std::string>> batches;
  std::atomic<int> requests{0};

  void Take(const std::string& body) {
    std::vector<std::string> names;
    for (const auto& e : nlohmann::json::parse(body)) names.push_back(e["name"]);
    std::lock_guard guard(lock);
    batches.push_back(std::move(names));
  }
  std::vector<std::string> All() {
    std::lock_guard guard(lock);
    std::vector<std::string> all;
    for (const auto& b : batches) all.insert(all.end(), b.begin(), b.end());
    return all;
  }
};

class CollectorTest : public testsupport::DataFolderTest {
 protected:
  CollectorTest() { flowtest::ForgetRunState(); }
  ~CollectorTest() override {
    flowtest::ForgetRunState();  // the collector stops before the server does
    platform::Settings::Reload();
  }

  // The game's start with these settings.
  void StartWithSettings(const std::string& json) {
    Write("settings.json", json);
    platform::Settings::Reload();
    BriskoSDkHelper::OnGameStart();
  }
  static void UseCollector(const std::string& url, size_t maxQueued = 1000) {
    AnalyticsCollector::Options o;
    o.url = url;
    o.batchSize = 5;
    o.maxQueued = maxQueued;
    o.firstRetrySeconds = 0.05;
    o.maxRetrySeconds = 0.2;
    o.timeoutSeconds = 60;  // a post waiting this long would show as a stuck test if it blocked
    AnalyticsEventLog::Instance().UseCollector(o);
  }
  static std::vector<std::string> Sent(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      names.push_back("event_" + std::to_string(i));
      AnalyticsSdkHelper::Instance().SendEvent(names.back());
    }
    return names;
  }
};

TEST_F(CollectorTest, TheSettingsCollectorGetsBatchesInTheOrderTheEventsWereSent) {
  Received received;
  testsupport::LoopbackServer server([&](httplib::Server& s) {
    s.Post("/events", [&](const httplib::Request& req, httplib::Response& res) {
      received.Take(req.body);
      res.status = 200;
    });
  });
  StartWithSettings(R"({"analytics": {"collector": ")" + server.Url("/events") + R"("}})");
  ASSERT_TRUE(AnalyticsEventLog::Instance().Collector());
  std::vector<std::string> expected = {"app_activation"};
  for (const std::string& name : Sent(45)) expected.push_back(name);

  ASSERT_TRUE(StepUntilAnswered([&] { return AnalyticsEventLog::Instance().Collector()->Sent() == expected.size(); }));
  EXPECT_EQ(received.All(), expected);
  for (const auto& batch : received.batches) EXPECT_LE(batch.size(), 20u);
  EXPECT_GT(received.batches.size(), 1u);
}

TEST_F(CollectorTest, AServerThatFailsTwiceThenAnswersGetsEveryEventOnce) {
  Received received;
  testsupport::LoopbackServer server([&](httplib::Server& s) {
    s.Post("/events", [&](const httplib::Request& req, httplib::Response& res) {
      if (++received.requests <= 2) {
        res.status = 503;
        return;
      }
      received.Take(req.body);
      res.status = 200;
    });
  });
  StartWithSettings("{}");
  UseCollector(server.Url("/events"));
  std::vector<std::string> expected = Sent(12);

  ASSERT_TRUE(StepUntilAnswered([&] { return AnalyticsEventLog::Instance().Collector()->Sent() == expected.size(); }));
  EXPECT_EQ(received.All(), expected);
  EXPECT_EQ(AnalyticsEventLog::Instance().Collector()->Failures(), 2u);
  EXPECT_EQ(Names(ReadEventLog(), "design"), expected);
}

TEST_F(CollectorTest, AServerThatNeverAnswersCostsNoFrameAndNoLocalLine) {
  std::mutex lock;
  std::condition_variable release;
  bool released = false;
  std::atomic<int> posts{0};
  testsupport::LoopbackServer server([&](httplib::Server& s) {
    s.Post("/events", [&](const httplib::Request&, httplib::Response& res) {
      ++posts;
      std::unique_lock guard(lock);
      release.wait(guard, [&] { return released; });
      res.status = 200;
    });
  });
  // Declared after the server, so the hanging answer is let go before the server stops, also
  // when an assertion ends the test early.
  struct Release {
    std::mutex& lock;
    std::condition_variable& release;
    bool& released;
    ~Release() {
      {
        std::lock_guard guard(lock);
        released = true;
      }
      release.notify_all();
    }
  } letGo{lock, release, released};
  StartWithSettings("{}");
  UseCollector(server.Url("/events"), 10);
  for (int frame = 0; frame < 25; ++frame) {
    Sent(2);  // two events a frame, the frame going on while the server hangs
    GetWorld().Step();
  }
  ASSERT_TRUE(StepUntilAnswered([&] { return posts > 0; }));
  AnalyticsCollector& collector = *AnalyticsEventLog::Instance().Collector();
  EXPECT_EQ(collector.Sent(), 0u);
  EXPECT_EQ(collector.Waiting(), 10u);  // the bound, the post in flight included
  EXPECT_EQ(collector.Dropped(), 40u);  // 50 sent
  EXPECT_TRUE(GetWorld().Log().Contains("dropped"));
  std::vector<std::string> logged = Names(ReadEventLog(), "design");
  EXPECT_EQ(logged.size(), 50u);
}

TEST_F(CollectorTest, ASocialServiceThatFailsToStartDropsItsEventsAndSaysSo) {
  StartWithSettings(R"({"social": {"failInit": true}})");
  EXPECT_FALSE(SocialSdkHelper::Instance().IsInit());
  EXPECT_TRUE(GetWorld().Log().Contains(SocialSdkHelper::kInitFailedMessage));
  EXPECT_TRUE(GetWorld().Log().Contains(BriskoSDkHelper::kStartMessage));
  SocialSdkHelper::Instance().SendEvent("game_start");
  AnalyticsSdkHelper::Instance().AppLaunch(false);
  auto log = ReadEventLog();
  EXPECT_TRUE(Names(log, "app_event").empty());
  EXPECT_TRUE(Names(log, "activation").empty());
  EXPECT_EQ(Names(log, "design"), std::vector<std::string>{"AppLaunch"});
}

}  // namespace
