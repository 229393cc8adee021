// The device's language for one test: the device reads it from the locale, and the suites' own
// is English again afterwards.
#pragma once
#include <cstdlib>

namespace langtest {

class DeviceLocale {
 public:
  explicit DeviceLocale(const char* language) { setenv("LANGUAGE", language, 1); }
  ~DeviceLocale() { setenv("LANGUAGE", "en", 1); }
  DeviceLocale(const DeviceLocale&) = delete;
  DeviceLocale& operator=(const DeviceLocale&) = delete;
};

}  // namespace langtest
