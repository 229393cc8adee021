// HTTP GET and POST (over libcurl on the desktop, the browser's fetch in the web build: see
// HttpExchange.h), and local files by file:// URL (also the "jar:file://...!/assets/"
// form of packaged data, read from the data folder). The exchange runs on a worker; the answer
// comes back on the main thread at the start of a later frame. An answer whose requester has
// been destroyed meanwhile is dropped. A web answer longer than the "net.maxAnswerBytes" setting
// is dropped whole and answers as a failure saying so; local files have no such limit.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/net/HttpMessage.h"

namespace platform {

// A request in flight; a routine can wait on it.
class HttpOperation {
 public:
  bool IsDone() const { return done_; }
  const HttpResponse& Response() const { return response_; }

 private:
  friend class Http;
  bool done_ = false;
  HttpResponse response_;
};

class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  static constexpr const char* kMaxAnswerBytesSetting = "net.maxAnswerBytes";
  static constexpr int kDefaultMaxAnswerBytes = 256 * 1024;
  // The longest web answer taken, from the settings (any thread).
  static size_t MaxAnswerBytes();

  // Main thread. With a requester, the callback is skipped once the requester is gone.
  static std::shared_ptr<HttpOperation> Send(HttpRequest request, Callback done = {},
                                             const Object* requester = nullptr);
  static std::shared_ptr<HttpOperation> Get(std::string url, Callback done = {}, const Object* requester = nullptr);
  static std::shared_ptr<HttpOperation> Post(std::string url, std::string body, std::string headerName,
                                             std::string headerValue, Callback done = {},
                                             const Object* requester = nullptr);

  // The exchange itself, on the calling thread (what the worker runs).
  static HttpResponse Perform(const HttpRequest& request);
};

}  // namespace platform
