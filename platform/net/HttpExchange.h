// One web exchange (http or https) on the calling worker thread, up to Http::MaxAnswerBytes of
// answer: over libcurl on the desktop, over the browser's fetch in the web build.
#pragma once
#include "platform/net/HttpMessage.h"

namespace platform {

HttpResponse HttpExchange(const HttpRequest& request);

}  // namespace platform
