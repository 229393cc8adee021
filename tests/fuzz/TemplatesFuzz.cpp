// libFuzzer target for template and scene files: any bytes are parsed as both and, when they
// parse, built into the running scene with the engine's own components and destroyed again.
// Placed templates come from the real data folder.
#include <memory>

#include "platform/app/HeadlessApp.h"
#include "platform/assets/TemplateTree.h"
#include "platform/core/LoadFailures.h"
#include "platform/core/SceneObject.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

std::unique_ptr<platform::HeadlessApp> app;

void BuildAndDestroy(const std::shared_ptr<const platform::TemplateTree>& tree) {
  if (!tree) return;
  for (platform::SceneObject* root : tree->Build(nullptr)) root->Destroy();
  app->Step();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::QuietLog();
  app = fuzzsupport::StartEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  BuildAndDestroy(platform::TemplateTree::ParseTemplate(bytes, "fuzz.json"));
  BuildAndDestroy(platform::TemplateTree::ParseScene(bytes, "fuzz.json"));
  // The runner reads these once; here they would pile up over millions of runs.
  platform::LoadFailures::Clear();
  return 0;
}
