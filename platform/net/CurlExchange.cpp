// The web exchange over libcurl (the desktop's).
#include "platform/net/HttpExchange.h"

#include "platform/net/CurlLibrary.h"
#include "platform/net/Http.h"
#include "platform/tasks/Task.h"

namespace platform {
namespace {

int AbortWhenStopping(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return Task::Stopping() ? 1 : 0; }

// The answer as it arrives, up to the limit; a longer one stops the transfer there.
struct BodySink {
  std::vector<uint8_t>& body;
  size_t limit;
  bool overLimit = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const size_t length = size * count;
  if (length > sink->limit - sink->body.size()) {
    sink->overLimit = true;
    return 0;  // anything but the length given ends the transfer with a write error
  }
  sink->body.insert(sink->body.end(), data, data + length);
  return length;
}

long Milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000) : 0; }

struct CurlHandles {
  explicit CurlHandles(const CurlLibrary& c) : calls(c), easy(c.easy_init()) {}
  ~CurlHandles() {
    calls.slist_free_all(headers);
    if (easy) calls.easy_cleanup(easy);
  }
  CurlHandles(const CurlHandles&) = delete;
  CurlHandles& operator=(const CurlHandles&) = delete;
  const CurlLibrary& calls;
  CURL* easy;
  curl_slist* headers = nullptr;
};

}  // namespace

HttpResponse HttpExchange(const HttpRequest& request) {
  HttpResponse response;
  const CurlLibrary* c = CurlLibrary::Get(response.error);
  if (!c) {
    response.error = "couldn't start an HTTP exchange: " + response.error;
    return response;
  }
  CurlHandles curl(*c);
  if (!curl.easy) {
    response.error = "couldn't start an HTTP exchange";
    return response;
  }
  CURL* easy = curl.easy;
  const auto setopt = c->easy_setopt;
  setopt(easy, CURLOPT_URL, request.url.c_str());
  // Only the web: a server's redirect must not reach local files or other schemes.
  setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  setopt(easy, CURLOPT_NOSIGNAL, 1L);
  setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
  setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
  // A peer that never answers must not hold the game open at exit for the rest of the time-out.
  setopt(easy, CURLOPT_XFERINFOFUNCTION, &AbortWhenStopping);
  setopt(easy, CURLOPT_NOPROGRESS, 0L);
  BodySink sink{response.body, Http::MaxAnswerBytes()};
  setopt(easy, CURLOPT_WRITEFUNCTION, &AppendBody);
  setopt(easy, CURLOPT_WRITEDATA, &sink);
  if (request.method == HttpRequest::Method::Post) {
    setopt(easy, CURLOPT_POST, 1L);
    setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  if (!request.headerName.empty()) {
    curl.headers = c->slist_append(nullptr, (request.headerName + ": " + request.headerValue).c_str());
    setopt(easy, CURLOPT_HTTPHEADER, curl.headers);
  }
  CURLcode code = c->easy_perform(easy);
  c->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
  if (sink.overLimit) {
    response.error = "the answer is longer than " + std::to_string(sink.limit) + " bytes (the setting \"" +
                     std::string(Http::kMaxAnswerBytesSetting) + "\"); it is dropped";
    response.body.clear();
  } else if (code != CURLE_OK) {
    response.error = c->easy_strerror(code);
    response.body.clear();
  } else if (response.status < 200 || response.status >= 300) {
    response.error = "the server answered " + std::to_string(response.status);
  } else {
    response.ok = true;
  }
  return response;
}

}  // namespace platform
