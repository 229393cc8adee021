// HTTP against a loopback server the test starts (cpp-httplib on 127.0.0.1, a free port): GET
// and POST answered on a later frame on the main thread, failures answered as failures, local
// file addresses, and answers to a requester that is gone.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/net/Http.h"
#include "platform/storage/Paths.h"
#include "platform/tasks/Task.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/World.h"

namespace {

using platform::Http;
using platform::HttpRequest;
using platform::HttpResponse;

// The routes the tests ask for; "/slow" answers after 5 s unless released.
class TestServer {
 public:
  // The routes are given to server_ as a setup function that captures this, because "/slow" reads
  // releaseSlow_ while it runs.
  TestServer()
      : server_([this](httplib::Server& s) {
          s.Get("/text",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("door race", "text/plain"); });
          s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            // The length 3 is passed because the data begins with a zero byte; built from the
            // literal alone, the string would end there and be empty.
            res.set_content(std::string("\x00\x01\xff", 3), "application/octet-stream");
          });
          // "/size/N": N bytes, "/chunked/N": the same without a length given ahead.
          s.Get(R"(/size/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'), "text/plain");
          });
          s.Get(R"(/chunked/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const size_t size = std::stoul(req.matches[1]);
            // The provider is called again and again with the offset reached so far and writes at
            // most 10000 bytes a time. For 262145 bytes that is 26 full chunks, one of 2145, then
            // a call with offset equal to size that ends the answer. It holds size by value since
            // it runs after the handler has returned.
            res.set_chunked_content_provider("text/plain", [size](size_t offset, httplib::DataSink& sink) {
              if (offset >= size) {
                sink.done();
                return true;
              }
              const std::string chunk(std::min<size_t>(size - offset, 10000), 'x');
              return sink.write(chunk.data(), chunk.size());
            });
          });
          s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
          s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // 500 naps of 10 ms make the 5 s, and the flag is looked at before each nap.
            for (int i = 0; i < 500 && !releaseSlow_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
          });
          s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("sign=" + req.get_header_value("X-Sign") + ";body=" + req.body, "text/plain");
          });
        }) {}
  ~TestServer() {
    // Raised before Stop, so a "/slow" handler still waiting leaves its loop within about 10 ms
    // instead of using up its 5 s.
    releaseSlow_ = true;
    server_.Stop();
  }
  std::string Url(const std::string& path) const { return server_.Url(path); }

 private:
  // Declared before server_, so it exists before the server is built and outlives it; handlers
  // read it from another thread, hence the atomic.
  std::atomic<bool> releaseSlow_{false};
  testsupport::LoopbackServer server_;
};

// A loopback port that is bound but not listening: connections to it are refused.
class RefusingPort {
 public:
  // The zeroed address asks for port 0, which lets the system pick a free port, and getsockname
  // reads back which one it was. The socket stays open without listen, so the port remains taken
  // while connections to it fail.
  RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~RefusingPort() { close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_;
  int port_ = 0;
};

HttpRequest GetOf(std::string url, double timeoutSeconds = 30) {
  HttpRequest request;
  request.url = std::move(url);
  request.timeoutSeconds = timeoutSeconds;
  return request;
}

class HttpTest : public ::testing::Test {
 protected:
  // Steps frames until an answer came, giving the worker real time between frames.
  HttpResponse Await(std::function<void(Http::Callback)> send) {
    // The callback writes to these locals by reference, so the answer has to come while Await is
    // still stepping frames.
    std::optional<HttpResponse> answer;
    bool onMainThread = false;
    send([&](const HttpResponse& r) {
      answer = r;
      onMainThread = platform::Task::IsMainThread();
    });
    // Checked before the first frame is stepped: even a request that fails at once must report
    // later, not from inside send.
    EXPECT_FALSE(answer) << "never answered inside the call";
    EXPECT_TRUE(world_.StepUntilAnswered([&] { return answer.has_value(); })) << "no answer";
    EXPECT_TRUE(onMainThread);
    // With no answer the test goes on with an empty response and fails on its expectations rather
    // than reading an empty optional.
    return answer.value_or(HttpResponse{});
  }

  testsupport::World world_;
  // Declared after world_, so it is destroyed first and its handlers are released while the world
  // still exists.
  TestServer server_;
};

TEST_F(HttpTest, GetAnswersTextAndBytes) {
  HttpResponse text = Await([&](auto cb) { Http::Get(server_.Url("/text"), cb); });
  EXPECT_TRUE(text.ok);
  EXPECT_EQ(text.status, 200);
  EXPECT_EQ(text.Text(), "door race");
  HttpResponse bytes = Await([&](auto cb) { Http::Get(server_.Url("/bytes"), cb); });
  EXPECT_TRUE(bytes.ok);
  EXPECT_EQ(bytes.body, (std::vector<uint8_t>{0x00, 0x01, 0xff}));
}

TEST_F(HttpTest, PostSendsTheBodyAndTheHeader) {
  // "/echo" puts the header and the body into one string, so a single comparison checks that both
  // arrived unchanged.
  HttpResponse r = Await([&](auto cb) { Http::Post(server_.Url("/echo"), R"({"level":3})", "X-Sign", "abc123", cb); });
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.Text(), R"(sign=abc123;body={"level":3})");
}

TEST_F(HttpTest, FailuresAnswerAsFailures) {
  // Lives until the end of the test, since its destructor closes the socket and gives the port up.
  RefusingPort refusing;
  struct Case {
    const char* what;
    HttpRequest request;
    // The server's own status where one came back, as with 404; 0 where no HTTP answer arrived, as
    // when 0.3 s run out on a route that takes 5 s.
    long status;
  } cases[] = {
      {"an error status", GetOf(server_.Url("/missing")), 404},
      {"a time-out", GetOf(server_.Url("/slow"), 0.3), 0},
      {"a refused connection", GetOf(refusing.Url()), 0},
      {"a scheme that is not the web", GetOf("ftp://127.0.0.1/file"), 0},
  };
  for (auto& c : cases) {
    HttpResponse r = Await([&](auto cb) { Http::Send(c.request, cb); });
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.status, c.status) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
  }
}

TEST_F(HttpTest, AnAnswerLongerThanTheSettingIsDroppedWhole) {
  const size_t limit = Http::MaxAnswerBytes();
  EXPECT_EQ(limit, 256u * 1024) << "the shipped settings";
  // "/size/" announces its length ahead, while "/chunked/" shows it only as the bytes come in, so
  // the limit must hold in both cases. Exactly 262144 bytes still pass; 262145 fail, with no part
  // of the body handed over.
  for (const char* route : {"/size/", "/chunked/"}) {
    HttpResponse fits = Await([&](auto cb) { Http::Get(server_.Url(route + std::to_string(limit)), cb); });
    EXPECT_TRUE(fits.ok) << route;
    EXPECT_EQ(fits.body.size(), limit) << route;
    HttpResponse over = Await([&](auto cb) { Http::Get(server_.Url(route + std::to_string(limit + 1)), cb); });
    EXPECT_FALSE(over.ok) << route;
    EXPECT_TRUE(over.body.empty()) << route;
    EXPECT_NE(over.error.find("longer than 262144 bytes"), std::string::npos) << over.error;
  }
}

TEST_F(HttpTest, LocalFileAddressesReadFromDisk) {
  std::string folder = testsupport::MakeTempFolder("doorrace-http-");
  std::filesystem::create_directories(folder + "/Config");
  // The temporary stream closes at the end of this statement, so the contents are on disk before a
  // request reads them.
  std::ofstream(folder + "/Config/LevelConfig.bytes", std::ios::binary) << "table";
  // The package named in the "jar:" address does not exist here; its part after "!/assets/" is
  // found under this data folder, which is why that case also reads "table".
  platform::Paths::SetDataFolder(folder);
  struct Case {
    std::string url;
    bool ok;
  } cases[] = {
      {"file://" + folder + "/Config/LevelConfig.bytes", true},
      {"jar:file:///data/app/doorrace.apk!/assets/Config/LevelConfig.bytes", true},
      {"file://" + folder + "/Config/Missing.bytes", false},
  };
  for (auto& c : cases) {
    HttpResponse r = Await([&](auto cb) { Http::Get(c.url, cb); });
    EXPECT_EQ(r.ok, c.ok) << c.url;
    if (c.ok) {
      EXPECT_EQ(r.Text(), "table") << c.url;
    }
  }
  std::filesystem::remove_all(folder);
}

TEST_F(HttpTest, AnAnswerForARequesterThatIsGoneIsDropped) {
  platform::SceneObject* requester = platform::SceneObject::Create("Requester");
  bool called = false;
  auto op = Http::Get(
      server_.Url("/text"), [&](const HttpResponse&) { called = true; }, requester);
  // Destroyed before any frame is stepped, so the answer cannot have been delivered yet.
  world_.GetEngine().DestroyImmediate(*requester);
  // The same request from a living requester marks when the dropped one would have come back.
  HttpResponse other =
      Await([&](auto cb) { Http::Get(server_.Url("/text"), cb, platform::SceneObject::Create("Alive")); });
  EXPECT_TRUE(other.ok);
  // Two requests need not finish in order, so a few more frames give the dropped answer time to
  // turn up if it were going to.
  world_.Step(5);
  EXPECT_FALSE(called);
  // Dropping the answer also leaves the operation unfinished, so code that polls IsDone would not
  // see it complete.
  EXPECT_FALSE(op->IsDone());
}

}  // namespace
