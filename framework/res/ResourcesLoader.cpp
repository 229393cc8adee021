// Resource-store loads as routines on the routine runner.
#include "framework/res/ResourcesLoader.h"

#include "framework/core/RoutineRunner.h"
#include "platform/assets/ResourceStore.h"

namespace qlFW::Res {
namespace {

using platform::ResourceStore;
using platform::Routine;

// Each asynchronous load becomes a routine that asks the current resource store, waits for the
// request and hands on its asset, while LoadNowUntyped asks the store directly. The routines take
// names and callbacks by value because they outlive the call that started them.
Routine LoadOne(std::type_index type, std::string resName, ILoader::UntypedCallback callback) {
  auto request = ResourceStore::Current().LoadAsyncUntyped(type, resName);
  co_await request;
  if (callback) callback(resName, request->UntypedAsset());
}

Routine LoadEach(std::type_index type, std::vector<std::string> resNames, ILoader::UntypedManyCallback callback) {
  // Sized in advance so that results[i] always belongs to resNames[i].
  std::vector<std::shared_ptr<void>> results(resNames.size());
  for (size_t i = 0; i < resNames.size(); ++i) {
    auto request = ResourceStore::Current().LoadAsyncUntyped(type, resNames[i]);
    // Waiting inside the loop loads one asset at a time: three names mean three requests in a row
    // and a single callback after the last. An empty list waits for nothing and calls back with
    // two empty lists.
    co_await request;
    results[i] = request->UntypedAsset();
  }
  if (callback) callback(resNames, results);
}

}  // namespace

void ResourcesLoader::LoadUntyped(std::type_index type, const std::string& resName, EResType,
                                  UntypedCallback loadCompletedCallback) {
  RoutineRunner::Instance().DoRoutine(LoadOne(type, resName, std::move(loadCompletedCallback)));
}

void ResourcesLoader::LoadManyUntyped(std::type_index type, const std::vector<std::string>& resNames, EResType,
                                      UntypedManyCallback loadCompletedCallback) {
  RoutineRunner::Instance().DoRoutine(LoadEach(type, resNames, std::move(loadCompletedCallback)));
}

std::shared_ptr<void> ResourcesLoader::LoadNowUntyped(std::type_index type, const std::string& resName, EResType) {
  return ResourceStore::Current().LoadUntyped(type, resName);
}

}  // namespace qlFW::Res
