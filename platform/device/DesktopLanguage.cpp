// The desktop's system language: its locale variables, in gettext's order.
#include <cstdlib>

#include "platform/device/LocaleLanguage.h"
#include "platform/device/SystemLanguage.h"

namespace platform {

SystemLanguage ReadSystemLanguage() {
  return LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
}

}  // namespace platform
