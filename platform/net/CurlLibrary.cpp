// Loading libcurl by its soname and finding its calls.
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace platform {
namespace {

// Opens libcurl at run time, looks up each call by name and starts the library, all once per
// process. Get is the way in: its first caller runs Load, and the outcome, good or bad, is kept
// for every later one. The table of calls is handed out only when every lookup and the global
// start succeeded.
constexpr const char* kSoname = "libcurl.so.4";

struct Loaded {
  CurlLibrary calls{};
  bool ok = false;
  std::string why;
};

// Call is deduced from the pointer being filled, so the looked-up address takes that call's exact
// signature.
template <typename Call>
bool Find(void* library, const char* name, Call& call, std::string& why) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  if (!call) why = std::string(kSoname) + " has no " + name;
  return call != nullptr;
}

Loaded Load() {
  Loaded loaded;
  // Never closed: its threads and handlers may outlive any owner here.
  void* library = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // dlerror may return null, and building a string from null is undefined.
    const char* error = dlerror();
    loaded.why = error ? error : std::string("couldn't load ") + kSoname;
    return loaded;
  }
  CurlLibrary& c = loaded.calls;
  // Kept out of the table because it is needed only here, once.
  decltype(&curl_global_init) global_init = nullptr;
  // The chain stops at the first missing name, so `why` names that one.
  if (!Find(library, "curl_global_init", global_init, loaded.why) ||
      !Find(library, "curl_easy_init", c.easy_init, loaded.why) ||
      !Find(library, "curl_easy_setopt", c.easy_setopt, loaded.why) ||
      !Find(library, "curl_easy_perform", c.easy_perform, loaded.why) ||
      !Find(library, "curl_easy_getinfo", c.easy_getinfo, loaded.why) ||
      !Find(library, "curl_easy_strerror", c.easy_strerror, loaded.why) ||
      !Find(library, "curl_easy_cleanup", c.easy_cleanup, loaded.why) ||
      !Find(library, "curl_slist_append", c.slist_append, loaded.why) ||
      !Find(library, "curl_slist_free_all", c.slist_free_all, loaded.why))
    return loaded;
  // Must succeed before any easy handle is made.
  if (CURLcode code = global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
    loaded.why = std::string(kSoname) + " did not start (code " + std::to_string(code) + ")";
    return loaded;
  }
  loaded.ok = true;
  return loaded;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& why) {
  static std::once_flag once;
  static Loaded loaded;
  // Threads arriving during the first load wait here until it has finished.
  std::call_once(once, [] { loaded = Load(); });
  // Written on success too, which leaves the caller's `why` empty.
  why = loaded.why;
  return loaded.ok ? &loaded.calls : nullptr;
}

}  // namespace platform
