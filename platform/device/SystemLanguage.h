// The system's language as the platform tells it: on the desktop the locale variables
// (LocaleLanguage.h), in the browser the languages the browser is set to prefer.
#pragma once
#include "platform/device/Device.h"

namespace platform {

SystemLanguage ReadSystemLanguage();

}  // namespace platform
