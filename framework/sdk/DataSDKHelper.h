// A short device id for the analytics services: the device's unique id, or its last ten
// characters when it is longer.
#pragma once
#include <string>

namespace qlFW::SDK {

struct DataSDKHelper {
  static std::string GetDeviceId();
  static std::string ShortId(const std::string& uniqueId);
};

}  // namespace qlFW::SDK
