// The loader over the engine's resource store: each asynchronous load is a routine on the shared
// routine runner that asks the store, waits for the answer and calls back; several names load
// one after the other and call back once, in the order of the names.
#pragma once
#include "framework/res/ILoader.h"

namespace qlFW::Res {

class ResourcesLoader : public ILoader {
 public:
  void LoadUntyped(std::type_index type, const std::string& resName, EResType resType,
                   UntypedCallback loadCompletedCallback) override;
  void LoadManyUntyped(std::type_index type, const std::vector<std::string>& resNames, EResType resType,
                       UntypedManyCallback loadCompletedCallback) override;
  std::shared_ptr<void> LoadNowUntyped(std::type_index type, const std::string& resName, EResType resType) override;
};

}  // namespace qlFW::Res
