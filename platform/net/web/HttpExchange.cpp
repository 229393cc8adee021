// The web exchange over the browser's fetch, for the web build. The Http room runs it on a worker
// thread, where the browser lets a request wait for its answer; the page's own origin rules apply
// (another origin must allow the page by its CORS headers).
#include "platform/net/HttpExchange.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <memory>

#include "platform/net/Http.h"

namespace platform {
namespace {

using Fetch = std::unique_ptr<emscripten_fetch_t, decltype(&emscripten_fetch_close)>;

}  // namespace

HttpResponse HttpExchange(const HttpRequest& request) {
  HttpResponse response;
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, request.method == HttpRequest::Method::Post ? "POST" : "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS | EMSCRIPTEN_FETCH_REPLACE;
  attr.timeoutMSecs = request.timeoutSeconds > 0 ? static_cast<unsigned long>(request.timeoutSeconds * 1000) : 0;
  const char* headers[] = {request.headerName.c_str(), request.headerValue.c_str(), nullptr};
  if (!request.headerName.empty()) attr.requestHeaders = headers;
  if (request.method == HttpRequest::Method::Post) {
    attr.requestData = request.body.data();
    attr.requestDataSize = request.body.size();
  }
  Fetch fetch(emscripten_fetch(&attr, request.url.c_str()), &emscripten_fetch_close);
  if (!fetch) {
    response.error = "couldn't start an HTTP exchange";
    return response;
  }
  response.status = fetch->status;
  const size_t limit = Http::MaxAnswerBytes();
  if (fetch->status == 0) {
    response.error = std::string("no answer: ") + fetch->statusText;
  } else if (fetch->numBytes > limit) {
    response.error = "the answer is longer than " + std::to_string(limit) + " bytes (the setting \"" +
                     std::string(Http::kMaxAnswerBytesSetting) + "\"); it is dropped";
  } else if (fetch->status < 200 || fetch->status >= 300) {
    response.error = "the server answered " + std::to_string(fetch->status);
    response.body.assign(fetch->data, fetch->data + fetch->numBytes);
  } else {
    response.body.assign(fetch->data, fetch->data + fetch->numBytes);
    response.ok = true;
  }
  return response;
}

}  // namespace platform
