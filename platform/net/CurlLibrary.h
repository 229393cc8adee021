// libcurl, loaded the first time an exchange with a web peer runs (on that worker), not at the
// start of the process: the library and the many it pulls in cost a start-up that seldom talks
// to the web. The calls keep libcurl's own signatures.
#pragma once
#include <curl/curl.h>

#include <string>

namespace platform {

struct CurlLibrary {
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_perform) easy_perform;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;

  // The loaded and initialised library, or null with `why` saying what failed (every later
  // call answers the same).
  static const CurlLibrary* Get(std::string& why);
};

}  // namespace platform
