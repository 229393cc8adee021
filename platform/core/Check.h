// The check of a contract inside our own code that stays on in every build, the shipped one too:
// a breach writes what broke, the file and line of the check and the caller's stack to the log and
// to stderr, and ends the process, instead of going on through a null or freed pointer. Only for
// broken contracts whose breach would corrupt state; bad outside input (a file, a save, an answer)
// is logged and refused, never checked this way.
#pragma once
#include <string_view>

namespace platform {

[[noreturn]] void CheckFailed(std::string_view what, const char* file, int line);

}  // namespace platform

// `what` is only evaluated when the condition fails, so it may build its text.
#define DR_CHECK(condition, what) \
  ((condition) ? static_cast<void>(0) : ::platform::CheckFailed((what), __FILE__, __LINE__))
