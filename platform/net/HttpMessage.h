// What an HTTP exchange sends and gets back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct HttpRequest {
  enum class Method { Get, Post };

  std::string url;
  Method method = Method::Get;
  std::string body;        // sent with POST
  std::string headerName;  // one optional request header ("Content-Type", say)
  std::string headerValue;
  double connectTimeoutSeconds = 10;
  double timeoutSeconds = 30;  // the whole exchange, connection included
};

struct HttpResponse {
  // The exchange completed and the server answered 2xx (a local file: it was read).
  bool ok = false;
  long status = 0;    // the HTTP status; 0 when no answer came
  std::string error;  // why it failed, for the log
  std::vector<uint8_t> body;

  std::string Text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace platform
