// Reporting a broken check, then ending the process.
#include "platform/core/Check.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace platform {

void CheckFailed(std::string_view what, const char* file, int line) {
  Log::Fatal("check failed at " + std::string(file) + ":" + std::to_string(line) + ": " + std::string(what));
  std::abort();
}

}  // namespace platform
