// The last ten characters of the device id.
#include "framework/sdk/DataSDKHelper.h"

#include "platform/device/Device.h"

namespace qlFW::SDK {

namespace {
constexpr size_t kMaxLength = 10;
}

std::string DataSDKHelper::GetDeviceId() { return ShortId(platform::Device::UniqueId()); }

std::string DataSDKHelper::ShortId(const std::string& uniqueId) {
  return uniqueId.size() > kMaxLength ? uniqueId.substr(uniqueId.size() - kMaxLength) : uniqueId;
}

}  // namespace qlFW::SDK
