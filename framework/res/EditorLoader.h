// A loader for working without the resource store: it only checks, a frame later, that a file
// exists at the asked name read as a file-system path, and answers no asset.
#pragma once
#include "framework/res/ILoader.h"

namespace qlFW::Res {

class EditorLoader : public ILoader {
 public:
  // The last name asked for.
  const std::string& ResName() const { return resName; }

  void LoadUntyped(std::type_index type, const std::string& resName, EResType resType,
                   UntypedCallback loadCompletedCallback) override;
  // Loads nothing and never calls back.
  void LoadManyUntyped(std::type_index type, const std::vector<std::string>& resNames, EResType resType,
                       UntypedManyCallback loadCompletedCallback) override;
  // Always none.
  std::shared_ptr<void> LoadNowUntyped(std::type_index type, const std::string& resName, EResType resType) override;

 private:
  std::string resName;
};

}  // namespace qlFW::Res
