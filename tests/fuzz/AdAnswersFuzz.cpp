// libFuzzer target for the configuration service's answers: the first byte picks the handler, the
// rest is the answer's body; whatever it holds is taken, or logged and left, and the ad settings
// are derived from what was taken.
#include <memory>

#include "framework/sdk/AdConfigHelper.h"
#include "framework/sdk/AdConfigModel.h"
#include "platform/app/HeadlessApp.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using qlFW::SDK::AdConfigHelper;

std::unique_ptr<platform::HeadlessApp> app;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  app = fuzzsupport::StartEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string answer(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0: AdConfigHelper::OnDownloadAdConfig(true, answer); break;
    case 1: AdConfigHelper::OnDownloadAdParams(true, answer); break;
    case 2: AdConfigHelper::OnKpAnalyticsData(true, answer); break;
    default: AdConfigHelper::OnKpUseData(true, answer); break;
  }
  qlFW::SDK::AdConfigModel::Instance().InitConfig();
  return 0;
}
